#pragma once

#include "drive/Driver.h"
#include "game/hands/challenges/Challenge.h"

namespace plumette {

class ScrollItemController;

/// A child who looks at the club design and copies it with one finger. It reads the game, and changes it by
/// touches alone.
class ClubPlayer {
public:
    explicit ClubPlayer(Driver& driver) : m_Driver(driver) {}

    /// From the hand to the choice of model or photo.
    void MatchHand();
    /// From the hand, through the finger's steps, and back to the hand.
    void MatchNail(eFingerType finger);
    void OpenNail(eFingerType finger);
    /// Meets the step that is open, and waits for the next screen.
    void MatchStep();
    /// Back on the main menu after a club design: opens the gift and waits until its rewards are shown.
    void OpenGift();

    /// Scrolls the tray until it shows the item, and names that place.
    Target FindInTray(const std::string& itemId);
    void Paint();
    void Place(const std::string& itemId, Vec2 pixel);
    /// Where a figure or sticker of the current nail belongs on the screen.
    static Vec2 PlaceOf(const Challenge::ActivityID& target);
    static std::span<const Challenge::ActivityID> Targets(eNailViewActivity step);

private:
    void WaitForNextScreen(const std::string& from);
    ScrollItemController& AtRest(const Target& target);
    void TurnWheelTo(const std::string& colorId);

    Driver& m_Driver;
};

} // namespace plumette
