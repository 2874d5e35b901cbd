/*
 * Downloads pictures and clips from a test content server into a cache folder, then checks the
 * files on disk, the textures, the events raised and the requests that the server saw. The fixture
 * starts the network service; a test serves its content, runs batches through the static provider
 * and steps frames until the batch's callback has run. Faked disk figures drive the tests about
 * room, and files written straight to the data folder stand for what an earlier run left. Handlers
 * on the provider's static events hang on a Tracked object, so they end with the test that added
 * them.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "framework/core/Services.h"
#include "native/Utils.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/device/DeviceInfo.h"
#include "support/ServedPictures.h"
#include "support/TestPlatform.h"
#include "support/TestServices.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace plumette {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using Provider = VeltoNetworkContentProvider;

// The sides differ, so a width and height that changed places would show in a size check.
std::string Picture(Color32 colour) {
    return Image(4, 2, colour).EncodePng();
}

/// The content server of the test services, with the network started on it.
class ContentCache : public Test {
protected:
    // The order matters: the listener goes first so that it hears events from the start-up too,
    // and a given network document must be registered before LoadProfile reads the configuration.
    // An empty document leaves the test services' own settings in force.
    explicit ContentCache(std::string_view networkDocument = "") {
        VeltoTelemetry::EventLogged().Add(&m_Listener, [this](const sQueuedEvent& event) {
            const TelemetryValue* type = event.Parameters.Find("TYPE");
            // A DEBUG event without a TYPE is recorded as empty text, so that it still counts in
            // tests that expect an exact list.
            if (event.EventName == "DEBUG")
                debugTypes.push_back(type ? type->value() : "");
        });
        if (!networkDocument.empty())
            AddTestAsset("configs/Configs/VeltoNetwork.json", networkDocument);
        VeltoInternetReachability::Instance().InternetIsReachableCallback("true");
        const auto service = std::make_shared<VeltoNetworkService>();
        CoreServices::Set<IVeltoNetworkService>(service);
        service->LoadProfile();
        service->Initialize("NailSalon");
        // Every file holds the same bytes, so a difference in how two of them are treated can only
        // come from their names.
        for (const std::string name :
             {"BKY_icon.png", "PTL_icon.png", "my icon.png", "VN_tray_Mask.png", "Masks/tray.png"})
            m_Services.ServeContent("prod/" + name, Picture(Color32{200, 100, 50, 255}));
    }

    static fs::path Data() { return Utils::PersistentDataPath(); }
    static std::string Address(std::string_view name) { return URIExtensions::BuildAssetURI(name); }

    /// Downloads a batch and waits for its end.
    static bool Fetch(const std::vector<std::string>& uris) {
        // Download may run the callback before it returns, when files answer the whole batch, so
        // the flag exists before the call. The result is false if the wait runs out.
        bool done = false;
        Provider::Download(uris, [&] { done = true; });
        return StepUntil([&] { return done; });
    }

    TestServices m_Services;
    // Built from m_Services, which therefore has to be declared above it.
    TestPlatform m_Platform{m_Services.Settings()};
    LogCapture m_Log;
    std::vector<std::string> debugTypes;
    /// Owns the handlers that the fixture adds to static events, which end with the test.
    Tracked m_Listener;
};

TEST_F(ContentCache, KeepsPicturesUnderProdAndAsksTheServerOnlyOnce) {
    ASSERT_TRUE(Fetch({Address("BKY_icon.png"), Address("PTL_icon.png")}));
    EXPECT_TRUE(Files::Exists(Data() / "prod/BKY_icon.png"));
    const auto texture = Provider::GetTextureForUri("BKY_icon.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), IVec2(4, 2));
    EXPECT_TRUE(Provider::IsCachedTexture(*texture));
    EXPECT_THAT(m_Services.Requests("/prod/"), SizeIs(2));

    // A second batch of the same files is answered from them before Download returns.
    std::vector<bool> fromFiles;
    // Declared after fromFiles, so it is destroyed first and the handler never outlives the vector
    // that it fills.
    const Tracked listener;
    Provider::DownloadCompleted.Add(&listener, [&](CachedDownloadRequest& request) {
        fromFiles.push_back(request.LoadedFromCache() && !request.DownloadedBytes());
    });
    bool done = false;
    Provider::Download({Address("BKY_icon.png"), Address("PTL_icon.png")}, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_THAT(fromFiles, ElementsAre(true, true));
    // Still the two requests of the first batch: the second one reached no server.
    EXPECT_THAT(m_Services.Requests("/prod/"), SizeIs(2));
}

TEST_F(ContentCache, AMaskKeepsOnlyItsAlpha) {
    ASSERT_TRUE(Fetch({Address("BKY_icon.png"), Address("VN_tray_Mask.png"), Address("Masks/tray.png")}));
    // A name with _Mask in it and a place in the Masks folder each lead to Alpha8. The served
    // bytes are identical to those of BKY_icon.png, which stays Rgba32.
    EXPECT_EQ(Provider::GetTextureForUri("VN_tray_Mask.png")->Format, TextureFormat::Alpha8);
    EXPECT_EQ(Provider::GetTextureForUri("Masks/tray.png")->Format, TextureFormat::Alpha8);
    EXPECT_EQ(Provider::GetTextureForUri("BKY_icon.png")->Format, TextureFormat::Rgba32);
}

TEST_F(ContentCache, AFailedDownloadEndsItsBatchOnceAndGivesNoPicture) {
    int batches = 0;
    // The missing file stands in the middle, so the batch has to carry on past a failure to reach
    // PTL_icon.png.
    Provider::Download({Address("BKY_icon.png"), Address("missing.png"), Address("PTL_icon.png")},
                       [&] { ++batches; });
    ASSERT_TRUE(StepUntil([&] { return batches > 0; }));
    // A few more frames give a second call of the callback the chance to show.
    StepFrames(3);
    EXPECT_EQ(batches, 1);
    EXPECT_TRUE(Provider::GetTextureForUri("PTL_icon.png"));
    EXPECT_FALSE(Provider::GetTextureForUri("missing.png"));
    EXPECT_THAT(debugTypes, ElementsAre("VeltoNetworkHubImageDownloadFailed"));
}

TEST_F(ContentCache, AddressesThatLeaveTheFolderFailWithoutReadingOrWriting) {
    // Both baits are real pictures, one on disk outside the cache folder and one on the server, so
    // a read or request that got out would succeed and be noticed.
    Files::Write(Data() / "outside.png", Picture(Color32{1, 2, 3, 255}));
    m_Services.ServeContent("evil.png", Picture(Color32{9, 9, 9, 255}));
    const std::string origin = m_Services.Origin();
    // The same climb is spelled in several ways: plain dots, an escaped slash (%2F), escaped dots
    // (%2E) and escaped backslashes (%5C). The last entry does not parse as an address.
    const std::vector<std::string> unsafe{origin + "/prod/../evil.png",
                                          origin + "/prod/..%2Fevil.png",
                                          origin + "/prod/%2E%2E/%2E%2E/evil.png",
                                          origin + "/prod/a%5C..%5Cx.png",
                                          origin + "/prod/../outside.png",
                                          "not an address at all"};
    std::vector<std::string> failed;
    const Tracked listener;
    Provider::DownloadFailed.Add(
        &listener, [&](CachedDownloadRequest& request) { failed.push_back(request.RemoteUri()); });
    // The unsafe batch ends at once, and the next one still runs.
    bool unsafeDone = false;
    Provider::Download(unsafe, [&] { unsafeDone = true; });
    // No frame has been stepped yet, so the whole batch must have been refused inside Download.
    EXPECT_TRUE(unsafeDone);
    EXPECT_THAT(failed, SizeIs(unsafe.size()));
    ASSERT_TRUE(Fetch({Address("BKY_icon.png")}));

    // One step up from prod ends in the data folder and two steps end in its parent, so both
    // places are checked.
    EXPECT_FALSE(Files::Exists(Data().parent_path() / "evil.png"));
    EXPECT_FALSE(Files::Exists(Data() / "evil.png"));
    EXPECT_FALSE(Provider::GetTextureForRemoteURI(origin + "/prod/../outside.png"));
    EXPECT_THAT(m_Services.Requests("evil"), IsEmpty());
    EXPECT_THAT(m_Services.Requests("outside"), IsEmpty());
    EXPECT_EQ(Provider::TextureCount(), 1);
}

TEST_F(ContentCache, KeepsNoPictureThatDoesNotDecodeOrWeighsTooMuch) {
    std::string noise(1000, '\0');
    // The bytes begin 0, 138, 25, which is no picture's signature. The clip below gets the same
    // bytes and must be kept.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>(i * 7919 % 251);
    m_Services.ServeContent("prod/noise.png", noise);
    std::string huge = Image(2048, 2049, Color32{1, 2, 3, 255}).EncodePng();
    // One byte over the limit. The file starts as a proper PNG, so its weight and not its content
    // is what gets it refused.
    huge.resize(CachedDownloadRequest::kMostPictureBytes + 1, 'x');
    m_Services.ServeContent("prod/huge.png", huge);
    m_Services.ServeContent("prod/clip.mp4", noise);
    std::vector<std::string> errors;
    const Tracked listener;
    Provider::DownloadFailed.Add(&listener,
                                 [&](CachedDownloadRequest& request) { errors.push_back(request.Error()); });

    ASSERT_TRUE(
        Fetch({Address("noise.png"), Address("huge.png"), Address("clip.mp4"), Address("BKY_icon.png")}));
    // The order is left open, since the downloads of one batch may end in any order. The clip adds
    // no error although it holds the same noise.
    EXPECT_THAT(errors, UnorderedElementsAre("Not a picture", HasSubstr("larger than")));
    EXPECT_FALSE(Files::Exists(Data() / "prod/noise.png"));
    EXPECT_FALSE(Files::Exists(Data() / "prod/huge.png"));
    EXPECT_FALSE(Provider::GetTextureForUri("noise.png"));
    // A video is not decoded here, and may weigh more.
    EXPECT_TRUE(Files::Exists(Data() / "prod/clip.mp4"));
    EXPECT_TRUE(Files::Exists(Data() / "prod/BKY_icon.png"));
}

TEST_F(ContentCache, APictureThatDecodesSlowlyOrClaimsMoreThanItHoldsDoesNotHoldUpTheFrame) {
    // A PNG file starts with a signature of 8 bytes.
    const std::string signature = Picture({}).substr(0, 8);
    // A chunk that claims 2 GiB, and carries 8 bytes.
    const std::string claim("\x7f\xff\xff\xffzzZz\0\0\0\0\0\0\0\0", 16);
    // The claim above needs its explicit length of 16, because a plain literal would end at its
    // first zero byte: 4 bytes of length, 4 of type and 8 of data.
    const std::string small = Picture(Color32{1, 2, 3, 255});
    // Colours that change along the rows decode as slowly as any picture of their size.
    Image gradient(2048, 1536);
    // Both divisions spread the full range over the picture: 2047 / 8 and 1535 / 6 are both 255.
    for (int y = 0; y < gradient.Height(); ++y)
        for (int x = 0; x < gradient.Width(); ++x)
            gradient.At(x, y) = Color32(x / 8 % 256, y / 6 % 256, 128, 255);
    const std::string large = gradient.EncodePng();
    std::vector<std::string> uris;
    // Four rounds of three files make 12 addresses, of which the 8 with a false claim must fail.
    for (int i = 0; i < 4; ++i) {
        m_Services.ServeContent(FormatText("prod/claim{0}.png", i), signature + claim);
        // The first 33 bytes are the signature (8) and the whole header chunk (4 length, 4 type,
        // 13 data, 4 checksum). The false claim thus follows a valid header, and the rest of the
        // real picture comes after it.
        m_Services.ServeContent(FormatText("prod/claim_after_header{0}.png", i),
                                small.substr(0, 33) + claim + small.substr(33));
        m_Services.ServeContent(FormatText("prod/large{0}.png", i), large);
        for (const char* name : {"claim{0}.png", "claim_after_header{0}.png", "large{0}.png"})
            uris.push_back(Address(FormatText(name, i)));
    }
    std::vector<std::string> errors;
    const Tracked listener;
    Provider::DownloadFailed.Add(&listener,
                                 [&](CachedDownloadRequest& request) { errors.push_back(request.Error()); });

    // One at a time: a headless frame waits a while for each request that has no answer yet.
    std::size_t done = 0;
    // Each address is a batch of its own, so done counts up to 12.
    for (const std::string& uri : uris)
        Provider::Download({uri}, [&] { ++done; });
    std::chrono::steady_clock::duration longest{};
    // The 90 seconds bound the whole loop. The assertion on done after it tells a run that never
    // finished from one with a slow frame.
    for (const auto start = std::chrono::steady_clock::now();
         done < uris.size() && std::chrono::steady_clock::now() - start < std::chrono::seconds(90);) {
        // Only the step itself is timed, so the figure is the longest that a single frame was held
        // up.
        const auto frame = std::chrono::steady_clock::now();
        StepFrames();
        longest = std::max(longest, std::chrono::steady_clock::now() - frame);
    }
    ASSERT_EQ(done, uris.size());
    const double longestMs = std::chrono::duration<double, std::milli>(longest).count();
    std::cout << "longest frame: " << longestMs << " ms\n";
    EXPECT_LT(longestMs, 250);
    EXPECT_THAT(errors, AllOf(SizeIs(8), Each("Not a picture")));
    EXPECT_EQ(Provider::GetTextureForUri("large3.png")->Size(), gradient.Size());
    EXPECT_FALSE(Files::Exists(Data() / "prod/claim_after_header0.png"));
}

// The frame that asks for a batch's pictures leaves their decoding to the decoding threads.
TEST_F(ContentCache, ABatchsPicturesAreDecodedBesideTheFrameThatAsksForThem) {
    const std::string slow = ClearPng(2048, 1536);
    std::vector<std::string> uris;
    for (int i = 0; i < 5; ++i) {
        m_Services.ServeContent(FormatText("prod/slow{0}.png", i), slow);
        uris.push_back(Address(FormatText("slow{0}.png", i)));
    }
    ASSERT_TRUE(Fetch(uris));
    // One decode on this thread serves as the yardstick, so the limit below follows the speed of
    // the machine instead of a fixed number of milliseconds.
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Image::Decode(slow));
    const auto decoding = std::chrono::steady_clock::now() - start;

    start = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 5; ++i)
        textures.push_back(Provider::GetTextureForUri(FormatText("slow{0}.png", i)));
    // Five pictures are asked for in less time than one takes to decode, which is impossible if
    // the asking frame decodes even one of them.
    EXPECT_LT(std::chrono::steady_clock::now() - start, decoding) << "the frame decoded them";
    for (const auto& texture : textures) {
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Size(), IVec2(2048, 1536));
        const auto asked = std::chrono::steady_clock::now();
        // The loop sleeps and steps no frame, so a texture can become ready only through work on
        // another thread. Each gets up to 30 seconds.
        while (!texture->IsReady() && std::chrono::steady_clock::now() - asked < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(texture->IsReady());
    }
    EXPECT_EQ(textures.back()->Pixels().At(1000, 1000), Color32(0, 0, 0, 0));
}

// The frame that asks for a kept picture reads only as far as its size, however far into the file that is.
TEST_F(ContentCache, AKeptPicturesSizeIsReadFromItsHeaderWhereverItLies) {
    const std::string photo = Files::ReadOrThrow("tests/journeys/photo.jpg");
    const std::string late = JpegWithSegmentsFirst(photo, 12 << 20);
    // Fill bytes before a marker, which the decoder passes over too, one at a time.
    std::string strays = photo;
    // FF C0 is the JPEG marker of the frame header, which holds the size; 300 << 10 puts 307,200
    // fill bytes before it. Were the marker absent, find would return npos and insert would throw,
    // so the photo has to be a baseline JPEG.
    strays.insert(photo.find("\xff\xc0"), std::string(300 << 10, '\xff'));
    // Three of these are JPEG data under a .png name, so the kind of picture has to be told from
    // its bytes.
    const std::vector<std::pair<std::string, std::string>> pictures{
        {"photo.png", photo},
        {"late.png", late},
        {"strays.png", strays},
        {"wide.png", Image(2048, 3, Color32{1, 2, 3, 255}).EncodePng()},
    };
    std::vector<std::string> uris;
    for (const auto& [name, bytes] : pictures) {
        // Makes sure that the odd layouts are decodable at all, so that a later failure points to
        // the cache and not to the test data.
        ASSERT_TRUE(Image::Decode(bytes)) << name;
        m_Services.ServeContent("prod/" + name, bytes);
        uris.push_back(Address(name));
    }
    ASSERT_TRUE(Fetch(uris));
    for (const auto& [name, bytes] : pictures) {
        const auto texture = Provider::GetTextureForUri(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->Size(), Image::ReadSize(bytes)) << name;
        // The size read from the header has to agree with the one of the decoded pixels.
        EXPECT_EQ(texture->Pixels().Size(), texture->Size()) << name;
    }
    // A fixed size as well, since the comparison in the loop would miss a ReadSize that is wrong
    // in the same way on both sides.
    EXPECT_EQ(Provider::GetTextureForUri("late.png")->Size(), IVec2(854, 480));
}

TEST_F(ContentCache, KeepsNoPictureWhoseHeaderClaimsMoreThanACreativeNeeds) {
    const std::string bomb = ClearPng(8000, 8000);
    // The file has to be light, so that the 8000 by 8000 in its header is what gets it refused and
    // not its weight.
    ASSERT_LT(bomb.size(), 2u << 20);
    std::vector<std::string> uris;
    for (int i = 0; i < 5; ++i) {
        m_Services.ServeContent(FormatText("prod/bomb{0}.png", i), bomb);
        uris.push_back(Address(FormatText("bomb{0}.png", i)));
    }
    // The largest creative still comes in whole.
    m_Services.ServeContent("prod/screen.png", ClearPng(1024, 768));
    uris.push_back(Address("screen.png"));
    // A cache kept before its pictures were bounded may hold one.
    Files::Write(Data() / "prod/kept_bomb.png", bomb);
    // This one is on disk but not on the server. It raises no error, which is why five are
    // expected below and not six.
    uris.push_back(Address("kept_bomb.png"));
    std::vector<std::string> errors;
    const Tracked listener;
    Provider::DownloadFailed.Add(&listener,
                                 [&](CachedDownloadRequest& request) { errors.push_back(request.Error()); });

    // Taken once the test pictures are built, so that the memory spent on making them is not
    // counted.
    const double before = PeakMiB();
    ASSERT_TRUE(Fetch(uris));
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 5; ++i)
        textures.push_back(Provider::GetTextureForUri(FormatText("bomb{0}.png", i)));
    // A picture already on disk gives a texture of size zero, whereas the refused downloads give
    // no texture at all.
    EXPECT_EQ(Provider::GetTextureForUri("kept_bomb.png")->Size(), IVec2(0, 0));
    EXPECT_EQ(Provider::GetTextureForUri("screen.png")->Size(), IVec2(1024, 768));
    const double grown = PeakMiB() - before;
    std::cout << "peak grew by " << grown << " MiB\n";
    // Each would take 244 MiB decoded, and twice that as it is decoded. What the rest takes grows by about
    // 11 MiB, and with the thread sanitizer's own memory beside it by up to 130.
    EXPECT_LT(grown, 200);
    // The limit of 200 above lies below the 244 MiB of one decoded picture, so decoding a single
    // one would already break it.
    EXPECT_THAT(errors, AllOf(SizeIs(5), Each("Too large a picture")));
    EXPECT_THAT(textures, Each(IsNull()));
    EXPECT_FALSE(Files::Exists(Data() / "prod/bomb0.png"));
}

/// A picture that no encoder can make much smaller than its pixels.
std::string Noise(int side, int seed) {
    Image image(side, side);
    // This is a xorshift generator, which would stay at zero for good if it started there; the
    // constant keeps the small seeds used here away from it. Equal seeds give equal pictures.
    std::uint32_t state = 2463534242u + seed;
    for (Color32& pixel : image.Pixels()) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        // Three separate bytes of the state become the colour. Alpha is constant, so about three
        // of every four bytes are noise.
        pixel = Color32(state & 255, state >> 8 & 255, state >> 16 & 255, 255);
    }
    return image.EncodePng();
}

TEST_F(ContentCache, KeepsNoPictureThatCarriesMoreThanItsImage) {
    const std::string png = Picture(Color32{1, 2, 3, 255});
    // A hundred stray bytes are tolerated, while the second file goes one byte past the limit. The
    // only error expected is therefore that of padded.png.
    m_Services.ServeContent("prod/tail.png", png + std::string(100, 'x'));
    m_Services.ServeContent("prod/padded.png",
                            png + std::string(CachedDownloadRequest::kMostBytesBeyondPicture + 1, 'x'));
    std::vector<std::string> errors;
    const Tracked listener;
    Provider::DownloadFailed.Add(&listener,
                                 [&](CachedDownloadRequest& request) { errors.push_back(request.Error()); });
    ASSERT_TRUE(Fetch({Address("tail.png"), Address("padded.png")}));
    EXPECT_THAT(errors, ElementsAre("More than a picture"));
    EXPECT_TRUE(Files::Exists(Data() / "prod/tail.png"));
    EXPECT_FALSE(Files::Exists(Data() / "prod/padded.png"));
}

TEST(PictureExtent, EndsAtThePicturesEndMarker) {
    const std::string png = Picture(Color32{1, 2, 3, 255});
    // Start, a segment that holds a thumbnail's end marker, a scan with a stuffed byte and a restart, end.
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE1\x00\x06\xFF\xD9\x00\x00", 10) +
                             std::string("\xFF\xDA\x00\x02\x12\xFF\x00\x34\xFF\xD0\x56\xFF\xD9", 13);
    // In the JPEG, the segment's length of 6 counts its own two bytes and so covers the FF D9
    // inside it, which must not end the picture. In the scan, FF 00 is data and FF D0 a restart,
    // so only the last FF D9 counts: 10 + 13 = 23 bytes. A picture without its end has no extent.
    const std::vector<std::pair<std::string, std::optional<std::size_t>>> cases{
        {png, png.size()},
        {png + "trailing", png.size()},
        {png.substr(0, png.size() - 1), std::nullopt},
        {jpeg, jpeg.size()},
        {jpeg + "trailing", jpeg.size()},
        {jpeg.substr(0, jpeg.size() - 2), std::nullopt},
        {"GIF89a", std::nullopt},
        {"", std::nullopt},
    };
    // The contents are binary, so a failure prints their length instead.
    for (const auto& [bytes, extent] : cases)
        EXPECT_EQ(CachedDownloadRequest::PictureExtent(bytes), extent) << bytes.size();
}

TEST_F(ContentCache, TheOldestFilesGiveWaySoThatTheGameKeepsTheRoomThatItNeeds) {
    const std::vector<std::string> names{"a.png", "b.png", "c.png", "d.png"};
    std::vector<std::string> pictures;
    for (const std::string& name : names) {
        // The index serves as seed, so each file has its own content and the comparisons below can
        // tell them apart.
        pictures.push_back(Noise(512, static_cast<int>(pictures.size())));
        m_Services.ServeContent("prod/" + name, pictures.back());
    }
    const std::int64_t picture = std::ssize(pictures.front());
    // 512 * 512 pixels with three noisy bytes each come to 786,432 bytes, so the pictures far
    // outweigh anything small that is written beside them.
    ASSERT_GT(picture, 500'000);
    // Room for two and a half pictures beyond what the game must keep.
    DeviceInfo::Facts().diskBytes = 0;
    // On a disk of size zero the free space is minus what is in use, so the negated value is the
    // space used so far.
    const std::int64_t used = -DeviceInfo::FreeBytes();
    DeviceInfo::Facts().diskBytes = used + Provider::LeastFreeSpaceAfterWrite() + picture * 5 / 2;
    for (const std::string& name : names) {
        ASSERT_TRUE(Fetch({Address(name)}));
        EXPECT_GE(Utils::GetAvailableFreeSpace(), Provider::LeastFreeSpaceAfterWrite()) << name;
    }
    // Two pictures fit into the room for two and a half, so c pushes out a, and d pushes out b.
    EXPECT_FALSE(Files::Exists(Data() / "prod/a.png"));
    EXPECT_FALSE(Files::Exists(Data() / "prod/b.png"));
    EXPECT_EQ(Files::Read(Data() / "prod/c.png"), pictures[2]);
    EXPECT_EQ(Files::Read(Data() / "prod/d.png"), pictures[3]);
    // What gave way has no picture to give.
    EXPECT_FALSE(Provider::GetTextureForUri("a.png"));
    EXPECT_TRUE(Provider::GetTextureForUri("d.png"));

    // Nothing gives way to a batch's own files: of three, the one that comes in last is not kept, and the
    // pictures decode in any order.
    m_Services.ServeContent("prod/e.png", Noise(512, 4));
    // The older c and d do give way, which makes room for two of the three. Which two is left
    // open, so the loop below only checks that a texture exists exactly where a file does.
    ASSERT_TRUE(Fetch({Address("a.png"), Address("b.png"), Address("e.png")}));
    EXPECT_FALSE(Files::Exists(Data() / "prod/c.png"));
    EXPECT_FALSE(Files::Exists(Data() / "prod/d.png"));
    int kept = 0;
    for (const std::string name : {"a.png", "b.png", "e.png"}) {
        const bool exists = Files::Exists(Data() / "prod" / name);
        EXPECT_EQ(Provider::GetTextureForUri(name) != nullptr, exists) << name;
        kept += exists;
    }
    EXPECT_EQ(kept, 2);
    EXPECT_TRUE(m_Log.Contains("No room to save"));
    EXPECT_GE(Utils::GetAvailableFreeSpace(), Provider::LeastFreeSpaceAfterWrite());

    // Nor to a picture that would not fit if every other file gave way.
    m_Services.ServeContent("prod/huge.png", Noise(1024, 5));
    // With four times the pixels of the others it needs about four pictures' room, where only two
    // and a half exist.
    ASSERT_TRUE(Fetch({Address("huge.png")}));
    EXPECT_FALSE(Files::Exists(Data() / "prod/huge.png"));
    int still = 0;
    for (const std::string name : {"a.png", "b.png", "e.png"})
        still += Files::Exists(Data() / "prod" / name);
    EXPECT_EQ(still, 2) << "files gave way for nothing";
}

TEST_F(ContentCache, TheOldestFilesGiveWaySoThatTheCacheKeepsUnderItsCap) {
    // Each clip has 40 MiB. Two of them (80 MiB) must fit under the cap and three (120 MiB) must
    // not, so a cap outside that range would break this test.
    const std::string clip(40 << 20, 'v');
    for (const std::string name : {"1.mp4", "2.mp4", "3.mp4"}) {
        m_Services.ServeContent("prod/" + std::string(name), clip);
        // Every clip is a batch of its own, because files of the same batch do not give way to
        // each other.
        ASSERT_TRUE(Fetch({Address(name)}));
    }
    EXPECT_FALSE(Files::Exists(Data() / "prod/1.mp4"));
    EXPECT_TRUE(Files::Exists(Data() / "prod/2.mp4"));
    EXPECT_TRUE(Files::Exists(Data() / "prod/3.mp4"));
}

// A write killed midway leaves a draft as large as its file beside it, outside the files that the cache
// lists. It goes at the cache's first use, and one that will not go counts against the cap: what the folder
// holds stays under it. A draft of a name that the cache never wrote is not its own.
TEST_F(ContentCache, TheDraftsThatKilledWritesLeftGoOrCountAgainstTheCap) {
    const std::string clip(40 << 20, 'v');
    // The list holds one name a line and marks both clips as written by the cache, so their drafts
    // are its to remove. stray.mp4 is not in it, and its draft must stay.
    Files::Write(Data() / "prod-written.txt", "0.mp4\n00.mp4\n");
    for (const std::string name : {"prod/0.mp4.tmp", "prod/00.mp4.tmp", "prod-written.txt.tmp"})
        Files::Write(Data() / name, clip);
    Files::Write(Data() / "prod/stray.mp4.tmp", "not the cache's");
    const fs::path stuck = Data() / "prod/00.mp4.tmp";
    // Makes the removal of this one draft fail, which leaves its 40 MiB in the folder.
    Files::SetFaultHook(
        [&](Files::Step step, const fs::path& path) { return step == Files::Step::Remove && path == stuck; });
    // Takes the hook away even when an assertion leaves the test early. It is declared after
    // stuck, so the hook is gone before the path that it refers to.
    const struct Ending {
        ~Ending() { Files::SetFaultHook({}); }
    } ending;

    for (const std::string name : {"1.mp4", "2.mp4", "3.mp4"}) {
        m_Services.ServeContent("prod/" + std::string(name), clip);
        ASSERT_TRUE(Fetch({Address(name)}));
    }
    EXPECT_FALSE(fs::exists(Data() / "prod/0.mp4.tmp"));
    EXPECT_FALSE(fs::exists(Data() / "prod-written.txt.tmp"));
    EXPECT_TRUE(Files::Exists(Data() / "prod/3.mp4"));
    EXPECT_EQ(Files::Read(Data() / "prod/stray.mp4.tmp"), "not the cache's");
    // The sum includes the draft that could not be removed, so the clips have to make do with what
    // it leaves of the cap. Directories are skipped, as they have no file size to add.
    std::int64_t held = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Data() / "prod"))
        held += entry.is_regular_file() ? static_cast<std::int64_t>(entry.file_size()) : 0;
    EXPECT_LE(held, Provider::kMostCacheBytes);
}

TEST_F(ContentCache, FindsANameThatNeedsEscaping) {
    // The space is escaped in the address but stays a space in the file's name, and both ways of
    // asking must lead to that file.
    ASSERT_TRUE(Fetch({Address("my icon.png")}));
    EXPECT_TRUE(Files::Exists(Data() / "prod/my icon.png"));
    EXPECT_TRUE(Provider::GetTextureForUri("my icon.png"));
    EXPECT_TRUE(Provider::GetTextureForRemoteURI(Address("my%20icon.png")));
}

TEST_F(ContentCache, WritesNothingAtTheStorageFloorAndSaysSoOnce) {
    // Exactly at the floor already counts as too little. Two batches run into it, yet only one
    // event is expected.
    DeviceInfo::Facts().freeBytes = Provider::MIN_REQUIRED_SPACE;
    ASSERT_TRUE(Fetch({Address("BKY_icon.png")}));
    ASSERT_TRUE(Fetch({Address("PTL_icon.png")}));
    EXPECT_FALSE(Files::Exists(Data() / "prod/BKY_icon.png"));
    EXPECT_FALSE(Files::Exists(Data() / "prod/PTL_icon.png"));
    // No empty picture for what was never written.
    EXPECT_FALSE(Provider::GetTextureForUri("BKY_icon.png"));
    EXPECT_THAT(debugTypes, ElementsAre("VeltoNetworkHubImageDiskWriteFail"));
}

TEST_F(ContentCache, AboveTheFloorEachWriteStillLeavesTheGameTheRoomThatItNeeds) {
    // One byte above the floor there is no event, but the write is still refused, since it would
    // leave less than LeastFreeSpaceAfterWrite().
    DeviceInfo::Facts().freeBytes = Provider::MIN_REQUIRED_SPACE + 1;
    ASSERT_TRUE(Fetch({Address("BKY_icon.png")}));
    EXPECT_FALSE(Files::Exists(Data() / "prod/BKY_icon.png"));
    EXPECT_THAT(debugTypes, IsEmpty());

    // The colour has to be the one that the fixture serves, so that this is the exact size of
    // PTL_icon.png. Writing it leaves precisely the least free space, which is still allowed.
    const std::int64_t picture = std::ssize(Picture(Color32{200, 100, 50, 255}));
    DeviceInfo::Facts().freeBytes = Provider::LeastFreeSpaceAfterWrite() + picture;
    ASSERT_TRUE(Fetch({Address("PTL_icon.png")}));
    EXPECT_TRUE(Files::Exists(Data() / "prod/PTL_icon.png"));
    EXPECT_THAT(debugTypes, IsEmpty());
}

TEST_F(ContentCache, CleanUpDeletesOnlyTheFilesItWroteDirectlyInTheFolder) {
    ASSERT_TRUE(Fetch({Address("BKY_icon.png"), Address("PTL_icon.png")}));
    // Neither file came from a download: one lies beside the cached files and the other a folder
    // deeper.
    Files::Write(Data() / "prod/stray.png", "x");
    Files::Write(Data() / "prod/sub/kept.png", "x");
    // Two clean-ups are announced, so nothing is deleted until two lists of addresses to keep have
    // come in. The first list alone leaves PTL_icon.png in place; after the empty second one it
    // goes, while BKY_icon.png stays because the first list named it.
    Provider::RequiresCachedAssetCleanup();
    Provider::RequiresCachedAssetCleanup();
    Provider::QueueCachedAssetsCleanup({Address("BKY_icon.png")});
    EXPECT_TRUE(Files::Exists(Data() / "prod/PTL_icon.png"));
    Provider::QueueCachedAssetsCleanup({});
    EXPECT_FALSE(Files::Exists(Data() / "prod/PTL_icon.png"));
    EXPECT_TRUE(Files::Exists(Data() / "prod/BKY_icon.png"));
    EXPECT_TRUE(Files::Exists(Data() / "prod/stray.png"));
    EXPECT_TRUE(Files::Exists(Data() / "prod/sub/kept.png"));
}

TEST_F(ContentCache, ACacheKeptBeforeItsListIsStillReadAndCleanedUp) {
    // The 3 by 3 size differs from the served 4 by 2, so the texture shows that the kept file was
    // used.
    Files::Write(Data() / "prod/BKY_icon.png", Image(3, 3, Color32{1, 2, 3, 255}).EncodePng());
    Files::Write(Data() / "prod/old.png", "x");
    ASSERT_TRUE(Fetch({Address("BKY_icon.png")}));
    EXPECT_THAT(m_Services.Requests("/prod/"), IsEmpty());
    EXPECT_EQ(Provider::GetTextureForUri("BKY_icon.png")->Size(), IVec2(3, 3));
    Provider::RequiresCachedAssetCleanup();
    Provider::QueueCachedAssetsCleanup({Address("BKY_icon.png")});
    // With no list on disk, files found directly in the folder count as the cache's own, unlike
    // stray.png in the test before.
    EXPECT_FALSE(Files::Exists(Data() / "prod/old.png"));
    EXPECT_TRUE(Files::Exists(Data() / "prod/BKY_icon.png"));
}

TEST_F(ContentCache, AnAddressNamesAFileInsideTheCachesFolderOnly) {
    const fs::path folder = Data() / "prod";
    const std::string origin = m_Services.Origin();
    // Host and query play no part, and a leading prod/ is dropped. Other paths are kept whole but
    // placed under the cache folder, so SaveManager/appSaveFile.vsesf does not lead to the real
    // save. Climbing names, control characters, backslashes and empty names give no path.
    const std::vector<std::pair<std::string, std::optional<fs::path>>> cases{
        {origin + "/prod/BKY_icon.png", folder / "BKY_icon.png"},
        {"http://elsewhere:8/prod/a/b.png?x=1", folder / "a/b.png"},
        {origin + "/Gallery/Thumbnail_0.png", folder / "Gallery/Thumbnail_0.png"},
        {origin + "/SaveManager/appSaveFile.vsesf", folder / "SaveManager/appSaveFile.vsesf"},
        {origin + "/%2E%2E%2Fpersistent/x", std::nullopt},
        {origin + "/prod/a%0Ab.png", std::nullopt},
        {origin + "/prod/a%00b.png", std::nullopt},
        {origin + "/prod/a%5Cb.png", std::nullopt},
        {origin + "/prod/", std::nullopt},
        {origin + "/", std::nullopt},
    };
    for (const auto& [uri, local] : cases)
        EXPECT_EQ(CachedDownloadRequest::LocalPathOf(uri, Data()), local) << uri;
}

TEST_F(ContentCache, LinksInTheFolderLeadNoReadOrWriteElsewhere) {
    const fs::path outside = Data() / "SaveManager";
    Files::Write(outside / "appSaveFile.vsesf", "the save");
    fs::create_directories(Data() / "prod");
    // Three kinds of link lead to the save: a folder on the way, the cached file itself, and the
    // draft that a write would go through.
    fs::create_directory_symlink(outside, Data() / "prod/sub");
    fs::create_symlink(outside / "appSaveFile.vsesf", Data() / "prod/BKY_icon.png");
    fs::create_symlink(outside / "appSaveFile.vsesf", Data() / "prod/PTL_icon.png.tmp");
    m_Services.ServeContent("prod/sub/appSaveFile.vsesf", "forged");

    // No callback is passed, so the wait looks at the count of active requests instead.
    Provider::Download({Address("sub/appSaveFile.vsesf"), Address("BKY_icon.png"), Address("PTL_icon.png")});
    ASSERT_TRUE(StepUntil([] { return Provider::ActiveRequestsCount() == 0; }));
    EXPECT_EQ(Files::Read(outside / "appSaveFile.vsesf"), "the save");
    EXPECT_FALSE(Provider::GetLocalPath(Address("BKY_icon.png")));
    EXPECT_FALSE(Provider::GetLocalPath(Address("PTL_icon.png")));
    // Only the file behind a linked draft is asked for, and then not written.
    EXPECT_THAT(m_Services.Requests("/prod/"), ElementsAre(HasSubstr("/prod/PTL_icon.png")));
    EXPECT_TRUE(fs::is_symlink(Data() / "prod/PTL_icon.png.tmp"));
    EXPECT_TRUE(m_Log.Contains("a link is in the way"));

    // An empty list keeps nothing, so this clean-up is the one most likely to follow a link and
    // delete its target.
    Provider::RequiresCachedAssetCleanup();
    Provider::QueueCachedAssetsCleanup({});
    EXPECT_EQ(Files::Read(outside / "appSaveFile.vsesf"), "the save");
}

class ContentCacheWithoutFolder : public ContentCache {
protected:
    // Nothing stands between the host and {0}, so the address gives no name, such as prod, for a
    // cache folder of its own.
    ContentCacheWithoutFolder() : ContentCache(R"({"BaseURI": "http://127.0.0.1:1/{0}"})") {}
};

TEST_F(ContentCacheWithoutFolder, CleanUpNeverTouchesTheDataFolderItself) {
    // Confirms that the document took effect; with the usual address the test would pass without
    // trying anything.
    ASSERT_EQ(VeltoNetworkService::Configuration()->BaseURI(), "http://127.0.0.1:1/{0}");
    Files::Write(Data() / "stray.json", "{}");
    Provider::RequiresCachedAssetCleanup();
    // Keeping nothing would empty the data folder if it were taken for the cache's folder.
    Provider::QueueCachedAssetsCleanup({});
    EXPECT_TRUE(Files::Exists(Data() / "stray.json"));
    EXPECT_FALSE(fs::is_empty(Data()));
}

} // namespace
} // namespace plumette
