/*
 * Keeps the names of the voice lines in a single macro list and expands it twice: once into a
 * constant for each name, and once into the array of them all. A line is therefore added or
 * removed in one place, and the two cannot drift apart. The list takes the macro to apply as its
 * argument X, so another expansion needs only another one-argument macro. The helper macros are
 * undefined after use, but PLUMETTE_VOICE_OVER_LINES itself remains visible to whoever includes
 * this header. VOController puts "Voiceovers/" before a name to find its resource.
 */
#pragma once

#include <array>
#include <string_view>

// The names of Plumette's lines, one constant each, named as its own value. Each has a resource under
// "Voiceovers/", made from assets/audio/Audio/VO/*.lines.yaml.

// clang-format off
#define PLUMETTE_VOICE_OVER_LINES(X) \
    X(Album_Interior) X(Album_Welcome) X(Album_Welcome1) X(Album_Welcome2) X(CD_STICKER_HINT) \
    X(CD_STICKER_HINT_CATCHALL) X(CD_WRONGASSET_CATCHALL) X(CLUBDESIGN_WAITSTATE_01) \
    X(Challenge_CorrectOption_Generic1) X(Challenge_CorrectOption_Generic2) X(Challenge_CorrectOption_Generic3) \
    X(Challenge_CorrectOptions) X(Challenge_PreviewImage_Prompt) X(Challenge_WrongOption_Character) \
    X(Challenge_WrongOption_Character_RANDOM) X(Challenge_WrongOption_Generic1) X(Challenge_WrongOption_Generic2) \
    X(Challenge_WrongOption_Generic3) X(Challenge_WrongOption_Pattern) X(Challenge_WrongOption_Pattern_RANDOM) \
    X(Challenge_WrongOption_Polish) X(Challenge_WrongOption_Polish_RANDOM) X(Challenge_WrongOption_Sticker) \
    X(Challenge_WrongOption_Sticker_RANDOM) X(Collections_Tap_Unearned_VIP) X(DesignFlow_ClubDesign_Payoff) \
    X(DesignFlow_ClubDesign_Payoff_01) X(DesignFlow_ClubDesign_Payoff_02) X(DesignFlow_ClubDesign_Payoff_03) \
    X(DesignFlow_ConfirmNailApplication) X(DesignFlow_ConfirmPicture) X(DesignFlow_FreeStyle_FinishOption) \
    X(DesignFlow_FreeStyle_HandPayoff1) X(DesignFlow_FreeStyle_HandPayoff2) X(DesignFlow_FreeStyle_HandPayoff3) \
    X(DesignFlow_FreeStyle_HandPayoffAll_RANDOM) X(DesignFlow_FreeStyle_HandPayoff_NoAlbum) \
    X(DesignFlow_Freestyle_Idle) X(DesignFlow_Freestyle_Idle_01) X(DesignFlow_Freestyle_Idle_02) \
    X(DesignFlow_Freestyle_Idle_03) X(DesignFlow_Freestyle_Next) X(DesignFlow_HandView_FingerPayoff01) \
    X(DesignFlow_HandView_FingerPayoff02) X(DesignFlow_HandView_FingerPayoff03) \
    X(DesignFlow_HandView_FingerPayoff04) X(DesignFlow_HandView_FingerPayoff05) \
    X(DesignFlow_HandView_FingerPayoffAll_RANDOM) X(DesignFlow_HandView_Freestyle_Idle) \
    X(DesignFlow_HandView_NailShape) X(DesignFlow_HandView_SelectaNail) X(DesignFlow_HandView_SkinNailHint) \
    X(DesignFlow_ManiPediSelection) X(DesignFlow_NailView_CharacterPhase_Instructions01) \
    X(DesignFlow_NailView_CharacterPhase_Instructions02) \
    X(DesignFlow_NailView_CharacterPhase_InstructionsAll_Sequence) X(DesignFlow_NailView_CharacterPhase_Intro) \
    X(DesignFlow_NailView_PatternPhase_Instructions01) X(DesignFlow_NailView_PatternPhase_Instructions02) \
    X(DesignFlow_NailView_PolishPhase_Instructions01) X(DesignFlow_NailView_PolishPhase_Instructions02) \
    X(DesignFlow_NailView_Stickers_Gems_FullNail1) X(DesignFlow_NailView_Stickers_Gems_FullNail2) \
    X(DesignFlow_NailView_Stickers_Gems_FullNailAll_RANDOM) X(DesignFlow_NailView_Stickers_Gems_Instructions01) \
    X(DesignFlow_NailView_Stickers_Gems_Intro) X(DesignFlow_NextButton) X(DesignFlow_PlaceNails_Feedback01) \
    X(DesignFlow_PlaceNails_Feedback02) X(DesignFlow_PlaceNails_Feedback03) X(DesignFlow_PlaceNails_Feedback04) \
    X(DesignFlow_PlaceNails_Feedback05) X(DesignFlow_PlaceNails_Feedback06) \
    X(DesignFlow_PlaceNails_FeedbackAll_RANDOM) X(DesignFlow_PlaceNails_Instructions01) \
    X(DesignFlow_PlaceNails_Instructions02) X(DesignFlow_SelectFoot) X(DesignFlow_SelectHand) \
    X(DesignFlow_TakePicture_Instructions01) X(DesignFlow_TakePicture_Instructions02) \
    X(DesignFlow_TakePicture_Instructions02_foot) X(DesignFlow_TakePicture_Instructions03) \
    X(DesignFlow_TakePicture_Instructions03_foot) X(DesignFlow_TakePicture_Instructions04) \
    X(DesignFlow_TakePicture_InstructionsAll_Foot_Sequence) \
    X(DesignFlow_TakePicture_InstructionsAll_Hand_Sequence) X(DesignFlow_TrayReminder) \
    X(FTUX_BASICS_TAP_INCOMPLETE) X(FTUX_BASICS_TAP_INCOMPLETE_01) X(FTUX_BASICS_TAP_INCOMPLETE_02) \
    X(FTUX_CLUBDESIGNPAYOFF) X(FTUX_COLLECTION_02) X(FTUX_COLLECTION_03) X(FTUX_COLLECTION_04) \
    X(FTUX_COLLECTION_05) X(FTUX_COLLECTION_ZQAPPEARS_01) X(FTUX_COLLECTION_ZQAPPEARS_02) \
    X(FTUX_FIRSTFREESTYLE_ManiComplete) X(FTUX_FIRSTFREESTYLE_NewCharacters) X(FTUX_FIRSTFREESTYLE_NewPatterns) \
    X(FTUX_FIRSTFREESTYLE_NewPolish) X(FTUX_FIRSTFREESTYLE_NewStickers) X(FTUX_FIRSTFREESTYLE_TapNail) \
    X(FTUX_FIRSTFREESTYLE_TapNail_01) X(FTUX_FIRSTFREESTYLE_TapNail_02) X(FTUX_FIRSTFREESTYLE_TapNail_03) \
    X(FTUX_FIRSTTIMERREFRESH_01) X(FTUX_FIRSTTIMERREFRESH_02) X(FTUX_FREESTYLEAPPEARS_00) \
    X(FTUX_FREESTYLEAPPEARS_01) X(FTUX_FREESTYLECOMPLETE_TIMERWAIT) X(FTUX_FREESTYLECOMPLETE_TIMERWAIT_02) \
    X(FTUX_FREESTYLECOMPLETE_TIMERWAIT_RANDOM) X(FTUX_FREESTYLECOMPLETE_TIMERWAIT_alt) \
    X(FTUX_FREESTYLECOMPLETE_TIMERWAIT_alt2) X(FTUX_FREESTYLE_IDLE_01) X(FTUX_FREESTYLE_TIMERWAIT) \
    X(FTUX_INTRO_01) X(FTUX_INTRO_02) X(FTUX_INTRO_03) X(FTUX_INTRO_04) X(FTUX_MATCHTHIS_01) X(FTUX_MATCHTHIS_03) \
    X(FTUX_MATCHTHIS_CHOOSENAIL) X(FTUX_MATCHTHIS_CHOOSENAIL_01) X(FTUX_MATCHTHIS_CHOOSENAIL_02) \
    X(FTUX_MATCHTHIS_COLOURSELECT) X(FTUX_MATCHTHIS_COLOURSELECT_01) X(FTUX_MATCHTHIS_COLOURSELECT_02) \
    X(FTUX_MATCHTHIS_FIFTHPAYOFF) X(FTUX_MATCHTHIS_FIRSTPAYOFF) X(FTUX_MATCHTHIS_FOURTHPAYOFF) \
    X(FTUX_MATCHTHIS_PATTERNSELECT) X(FTUX_MATCHTHIS_PATTERNSELECT_COLOUR) X(FTUX_MATCHTHIS_SECONDPAYOFF) \
    X(FTUX_MATCHTHIS_STICKERMOVE) X(FTUX_MATCHTHIS_STICKERSELECT) X(FTUX_MATCHTHIS_STICKERSELECT_02) \
    X(FTUX_MATCHTHIS_STICKERSELECT_RANDOM) X(FTUX_MATCHTHIS_STICKERSELECT_alt) X(FTUX_MATCHTHIS_THIRDPAYOFF) \
    X(FTUX_PHOTOMODE_CHOICE_01) X(FTUX_TIMERAPPEARS_01) X(FTUX_TIMERAPPEARS_02) X(FTUX_TIMERAPPEARS_02_ALT) \
    X(FTUX_TIMERAPPEARS_02_Random) X(MainMenu_CDPanel_Refresh) X(MainMenu_CDPanel_Refresh_01) \
    X(MainMenu_CDPanel_Refresh_02) X(MainMenu_CDPanel_TimerState) X(MainMenu_CDPanel_TimerState_01) \
    X(MainMenu_CDPanel_TimerState_02) X(MainMenu_ClubDesign_Available_Idle) \
    X(MainMenu_ClubDesign_Available_Idle_01) X(MainMenu_ClubDesign_Available_Idle_02) \
    X(MainMenu_DesignNextSoon_01) X(MainMenu_DesignNextTomorrow_01) X(MainMenu_NoTimer_NoChallenges) \
    X(MainMenu_Timer_InProgress) X(MainMenu_Timer_InProgress_01) X(MainMenu_Timer_InProgress_02) \
    X(MainMenu_Timer_InProgress_03) X(MainMenu_VIP_Idle) X(MainMenu_VIP_Idle_01) X(MainMenu_VIP_Idle_02) \
    X(MatchThis_Character_Inactivity_Random) X(MatchThis_EnterDesign_01) X(MatchThis_NailView_CharacterPhase) \
    X(MatchThis_NailView_PatternPhase) X(MatchThis_NailView_PolishPhase) X(MatchThis_NailView_Stickers_Gems) \
    X(MatchThis_Pattern_Inactivity_Random) X(MatchThis_Polish_Inactivity_Random) \
    X(MatchThis_Step_Hint_CharacterPhase) X(MatchThis_Step_Hint_PatternPhase) X(MatchThis_Step_Hint_PolishPhase) \
    X(MatchThis_Step_Hint_StickerPhase) X(MatchThis_Step_Hint_StickerPhase_mult) \
    X(MatchThis_Sticker_Inactivity_Random) X(ONB_ALBUMINTRO) X(ONB_ALBUMINTRO_01) X(ONB_ALBUMINTRO_02) \
    X(ONB_COLLECTIONCOMPLETE_01) X(ONB_COLLECTIONCOMPLETE_02) X(ONB_COLLECTIONCOMPLETE_03) \
    X(ONB_COLLECTIONCOMPLETE_04) X(PEDICURE_STEP_UNBLOCK_HINT) X(Payoff_NewReward) X(Payoff_NewReward_01) \
    X(Payoff_NewReward_02) X(Payoff_NewReward_03) X(Payoff_NewReward_CollectionComplete) \
    X(Payoff_NewReward_Items) X(Payoff_NewReward_Items_01) X(Payoff_NewReward_Items_02) \
    X(Payoff_NewReward_Items_03) X(Payoff_NewReward_Items_04) X(Payoff_NewReward_Items_05)
// clang-format on

namespace plumette::VoiceOverData {

// The # turns the name itself into the text: X(FTUX_INTRO_01) becomes a constant FTUX_INTRO_01
// that holds "FTUX_INTRO_01". Renaming an entry thus also changes which resource is looked up,
// down to the case of its letters. An entry must be a valid C++ identifier, so it can have no
// space or hyphen and cannot start with a digit, and it cannot be called All, which the array
// below uses. The text is a literal that lasts as long as the program, so a view of it may be
// kept, as VOController does with its free-style instructions.
#define PLUMETTE_VOICE_OVER_CONSTANT(name) inline constexpr std::string_view name = #name;
// The constants have to be declared before All, whose entries refer to them by name. A name listed
// twice fails to compile here as a redefinition, and a misspelt constant fails where it is used. A
// listed name without a resource does compile, and shows up only as a warning in the log when
// VOController tries to play it. Nothing sorts the list, so a new name must go in at its right
// place for All to stay in order. That order is by character code, with capitals before the
// underscore and small letters last: CLUBDESIGN_WAITSTATE_01 comes before
// Challenge_CorrectOption_Generic1.
PLUMETTE_VOICE_OVER_LINES(PLUMETTE_VOICE_OVER_CONSTANT)
#undef PLUMETTE_VOICE_OVER_CONSTANT

#define PLUMETTE_VOICE_OVER_ENTRY(name) name,
/// Every name, in alphabetical order.
inline constexpr std::array All{PLUMETTE_VOICE_OVER_LINES(PLUMETTE_VOICE_OVER_ENTRY)};
#undef PLUMETTE_VOICE_OVER_ENTRY

} // namespace plumette::VoiceOverData
