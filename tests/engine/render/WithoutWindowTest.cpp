/*
 * Tests what the rendering classes do with their data: sharing of materials and meshes, inspection
 * of shader code, camera conversions, decoding and resizing of images, and textures decoded on
 * demand or ahead. Helpers forge PNG and JPEG bytes with false sizes, mending PNG checksums so
 * that the claim and not a broken checksum decides the outcome. The threaded texture tests share a
 * record with their decoders, guarded by its mutex and held by shared_ptr, so that it lasts as
 * long as either side needs it. Their waits on condition variables have a time limit, so a lost
 * signal does not hold them for good.
 */
#include "base/Checksum.h"
#include "base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "support/PixelTest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace plumette {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Materials, AreSharedUntilARendererAsksForItsOwn) {
    LoadTestScene("[{name: A, components: {MeshRenderer: {material: {_Color: '#FF0000'}}}}]");
    auto& first = ComponentAt<MeshRenderer>("A");
    const auto second = Instantiate(first);
    // Copying alone parts nothing: both renderers still point to one material.
    EXPECT_EQ(first.SharedMaterial(), second->SharedMaterial());

    // Asking the copy for a field or for its mesh gives it its own material and mesh before the
    // change is made. The first renderer therefore stays red, with the default vertex colour.
    second->FindMaterialField("_Color").Set(Color::Black());
    second->GetMesh().SetColor(Color::Black());
    EXPECT_EQ(first.SharedMaterial()->GetColor(), (Color{1, 0, 0}));
    EXPECT_EQ(first.SharedMesh()->vertices[0].color, Color32());

    // A live copy starts from the changed values, but goes its own way.
    const auto third = Instantiate(*second);
    second->GetMaterial()->SetColor(Color::White());
    second->GetMesh().SetColor(Color::White());
    EXPECT_EQ(third->SharedMaterial()->GetColor(), Color::Black());
    EXPECT_EQ(third->SharedMesh()->vertices[0].color, Color32(Color::Black()));
}

TEST(Materials, KeepTheirValuesAcrossAShaderSwap) {
    Material material;
    // The value is stored although the present shader has no such property. If unknown names were
    // dropped here, the 3 would be missing once a shader that knows it is set.
    material.SetFloat("_Strength", 3);
    EXPECT_FALSE(material.HasProperty("_Strength"));
    material.SetShader(Shader::Find("Silhouette"));
    EXPECT_TRUE(material.HasProperty("_Strength"));
    EXPECT_EQ(material.GetFloat("_Strength"), 3);
}

TEST(Materials, RefuseMisspeltData) {
    for (const auto& [yaml, problem] : std::map<std::string, std::string>{
             {"{_Colour: '#FFFFFF'}", "no property '_Colour'"},
             {"{shader: Nope}", "Nope"},
             {"{keywords: [GLOW]}", "no keyword 'GLOW'"},
             {"{_MainTex: No/Picture}", "No/Picture"},
         }) {
        // Parsed outside the checked call, because the YAML is well formed and the refusal has to
        // come from reading it as a material.
        const DataNode node = DataNode::Parse(yaml);
        EXPECT_THAT([&] { ReadAs<std::shared_ptr<Material>>(node); },
                    ThrowsMessage<DataError>(HasSubstr(problem)));
    }
}

TEST(Shaders, TellWhichTexturesEachPixelReadsOnlyAtItsOwnPlace) {
    // The flag says whether each read of _MainTex is a plain `texture` call at exactly _MainTexUv.
    // Spacing makes no difference, but an offset, another coordinate, textureLod or a macro in
    // place of the sampler's name gives false. In the last case _MainTex is declared but not read,
    // which gives true.
    const std::vector<std::pair<std::string, bool>> cases{
        {"vec4 Shade() { return texture(_MainTex, _MainTexUv) * texture(_MainTex,_MainTexUv).a; }", true},
        {"vec4 Shade() { return Straight( texture ( _MainTex , _MainTexUv ) ); }", true},
        {"vec4 Shade() { return texture(_MainTex, _MainTexUv + vec2(_MainTexTexel.x, 0.0)); }", false},
        {"vec4 Shade() { return texture(_MainTex, v_Uv); }", false},
        {"vec4 Shade() { return textureLod(_MainTex, _MainTexUv, 2.0); }", false},
        {"#define PICTURE _MainTex\nvec4 Shade() { return texture(PICTURE, _MainTexUv); }", false},
        {"vec4 Shade() { return texture(_Other, _MainTexUv); }", true},
    };
    for (const auto& [code, inPlace] : cases) {
        const Shader shader("Test", "uniform sampler2D _MainTex;\nuniform sampler2D _Other;\n" + code);
        EXPECT_EQ(shader.SamplesInPlace("_MainTex"), inPlace) << code;
    }
    EXPECT_TRUE(Shader::Default()->SamplesInPlace("_MainTex"));
    // An unknown name gives false, unlike a declared texture that is merely not read.
    EXPECT_FALSE(Shader::Default()->SamplesInPlace("_Nothing"));
}

TEST(Cameras, ConvertBetweenPixelsAndTheWorld) {
    LoadTestScene(R"(
- name: Eye
  position: [100, 0, -10]
  rotation: 90
  scale: 3
  components: {Camera: {size: 192, viewport: [0.5, 0, 0.5, 1], near: 2}}
)");
    const auto& camera = ComponentAt<Camera>("Eye");
    // The numbers fit a screen of 1024 by 768. The viewport is its right half, centred on (768,
    // 384), and 192 units for half the height make a pixel half a unit. The point lies 256 pixels
    // right of that centre, or 128 units, which the turn by 90 degrees points upwards to (100,
    // 128). The ray starts on the near plane, at -10 + 2 = -8, and the object's scale of 3 plays
    // no part.
    const Ray ray = camera.ScreenPointToRay({1024, 384});
    EXPECT_LT(glm::distance(ray.origin, Vec3(100, 128, -8)), 1e-3f);
    // The third value is the depth from the camera itself, not from its near plane: from z -10 to
    // 0 it is 10.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({100, 128, 0}), Vec3(1024, 384, 10)), 1e-3f);
}

TEST(Renderers, HaveCurrentBoundsWhileInactive) {
    LoadTestScene("[{name: A, active: false, scale: [-4, 2], components: {MeshRenderer: {}}}]");
    // Moved while inactive and with no frame stepped, so the bounds have to follow the transform
    // at the moment they are asked for.
    ObjectAt("A").GetTransform().SetPosition({5, 0, 0});
    // The mirrored scale of -4 still gives a positive extent of 4.
    EXPECT_EQ(ComponentAt<Renderer>("A").WorldBounds(), (Bounds{{5, 0, 0}, {4, 2, 0}}));
}

TEST(Images, RefuseDamagedFiles) {
    const std::string png = Image(16, 16, Color::White()).EncodePng();
    EXPECT_TRUE(Image::Decode(png));
    // The signature and the header chunk take 33 bytes, so 40 leave the header whole and end
    // within the first 8 bytes of the next chunk.
    EXPECT_FALSE(Image::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Image::Decode("not a picture"));
    EXPECT_FALSE(Image::Load("no/such/file.png"));
}

/// A PNG of a few bytes whose header claims `width` by `height` pixels, with its checksum mended.
std::string ClaimingPng(std::uint32_t width, std::uint32_t height) {
    std::string png = Image(2, 2).EncodePng();
    // A PNG has 8 bytes of signature, then the header chunk's length and type, so the width begins
    // at byte 16 and the height at byte 20. Both are stored high byte first: 8193, or 0x2001,
    // becomes 00 00 20 01.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from byte 12, and stands
    // right after them at byte 29. It starts from all ones, takes in one bit at a time and is
    // inverted when written. Without it the decoder could refuse the file for its checksum and the
    // claimed size would go untested.
    std::uint32_t crc = ~0u;
    for (const char c : png.substr(12, 17)) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320u : 0);
    }
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<char>(~crc >> (24 - 8 * i));
    return png;
}

TEST(Images, RefuseHeadersThatClaimMoreThanMemoryHolds) {
    // These two are honest files, so the side alone decides: a width of 16384 is accepted, and one
    // pixel more is refused however small the picture is.
    EXPECT_TRUE(Image::Decode(Image(16384, 1).EncodePng()));
    EXPECT_FALSE(Image::Decode(Image(16385, 1).EncodePng()));
    // Decoded, these would take 256 MiB and 14 GB before the missing rows were noticed.
    EXPECT_FALSE(Image::Decode(ClaimingPng(8192, 8193)));
    // This claim is over the limit for a side as well, while the one before it stays within that
    // limit both ways and has to be refused on other grounds.
    EXPECT_FALSE(Image::Decode(ClaimingPng(60000, 60000)));
    // The fixture's checksum is right: claiming its own size, the picture still decodes.
    EXPECT_TRUE(Image::Decode(ClaimingPng(2, 2)));
}

/// A chunk of `type` that claims `length` bytes of data, of which it carries `data`.
std::string Chunk(std::string_view type, std::uint32_t length, std::string_view data = "") {
    std::string chunk;
    // The length is written as told and not measured from `data`, which is what lets a chunk lie
    // about it.
    for (int i = 0; i < 4; ++i)
        chunk += static_cast<char>(length >> (24 - 8 * i));
    chunk += type;
    chunk += data;
    // Skips the 4 bytes of length, which a PNG checksum leaves out. With a true length the chunk
    // is thus valid in full, as the `hello` case needs.
    const std::uint32_t crc = Crc32(chunk.substr(4));
    for (int i = 0; i < 4; ++i)
        chunk += static_cast<char>(crc >> (24 - 8 * i));
    return chunk;
}

/// The JPEG with its frame's header claiming `width` by `height` pixels.
std::string ClaimingJpeg(std::string jpeg, std::uint16_t width, std::uint16_t height) {
    // The JPEG must have a frame with the marker ff c0. After the marker come 2 bytes of length
    // and 1 of sample precision, so the height stands at offset 5 and the width at 7, each high
    // byte first.
    const std::size_t frame = jpeg.find("\xff\xc0");
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width);
    return jpeg;
}

TEST(Images, RefuseWhatClaimsMoreThanItHoldsWithoutReadingOn) {
    const std::string png = Image(4, 4, Color32{1, 2, 3, 255}).EncodePng();
    const std::string jpeg = Files::ReadOrThrow("tests/fuzz/seeds/Picture/small.jpg");
    const std::size_t scan = jpeg.find("\xff\xda");
    // The scan header's length counts its own two bytes but not the marker, hence the extra 2;
    // what follows, up to the end of the file, is taken as data. With n such bytes, 64 by 8n
    // pixels make 8 by n blocks, or 8n, one for each bit. The casts keep a byte above 127 from
    // counting as negative. The height is a 16-bit field, so the seed must hold fewer than 8192
    // bytes of data.
    const std::size_t dataBytes =
        jpeg.size() - (scan + 2 + (std::uint8_t(jpeg[scan + 2]) << 8 | std::uint8_t(jpeg[scan + 3])));
    // The signature and the header, then the rest.
    const std::string head = png.substr(0, 33), rest = png.substr(33);
    const std::string signature = png.substr(0, 8);
    struct Case {
        std::string name, bytes;
        bool decodes;
    };
    // The end chunk of a PNG is 12 bytes long. Cutting 13 therefore takes the last byte of the
    // chunk before it too, while cutting 4 removes only the end's own checksum. The small first
    // letter of `zzZz` marks a chunk that a decoder may skip if it doesn't know it, so with a true
    // length it does no harm.
    const std::vector<Case> cases{
        {"one chunk of 2 GiB", signature + Chunk("zzZz", 0x7fffffff).substr(0, 16), false},
        {"2 GiB after the header", head + Chunk("zzZz", 0x7fffffff, "abcd").substr(0, 16) + rest, false},
        {"the image data one byte short", png.substr(0, png.size() - 13), false},
        {"an unknown chunk of its length", head + Chunk("zzZz", 5, "hello") + rest, true},
        // The end is never read, and a picture cut within it reads as it always did.
        {"the end cut short", png.substr(0, png.size() - 4), true},
        {"a JPEG", jpeg, true},
        // The decoder would make up the missing blocks of 8 by 8 pixels.
        {"a JPEG of a few hundred bytes that claims 8000 by 8000 pixels", ClaimingJpeg(jpeg, 8000, 8000),
         false},
        {"a JPEG that claims one block for each bit of its data", ClaimingJpeg(jpeg, 64, 8 * dataBytes),
         true},
    };
    for (const Case& test : cases) {
        // Started afresh for each case, so that one slow claim cannot hide among quick ones.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Image::Decode(test.bytes).has_value(), test.decodes) << test.name;
        // Reading on through a claim takes the decoder seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << test.name;
    }
}

TEST(Images, ResizeByTheMeanOfWhatEachPixelCoversWhereClearPixelsLeaveNoFringe) {
    constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kClear{0, 0, 0, 0};
    Image picture(4, 2, kGreen);
    for (const IVec2 pixel : {IVec2(0, 0), IVec2(0, 1), IVec2(1, 1)})
        picture.At(pixel.x, pixel.y) = kRed;
    // The left half now has three red pixels and a clear one, which become a single pixel. Its
    // alpha is 3 * 255 / 4 = 191.25, stored as 191. Colours are weighted by alpha, so red stays
    // 255; a plain mean would darken it to 191 too and leave a dark fringe.
    picture.At(1, 0) = kClear;
    const Image half = picture.Resized({2, 1});
    ASSERT_EQ(half.Size(), IVec2(2, 1));
    EXPECT_EQ(half.At(0, 0), Color32(255, 0, 0, 191));
    EXPECT_EQ(half.At(1, 0), kGreen);

    // Neither 2 to 5 nor 3 to 2 divides evenly, so some pixels cover parts of several others. In a
    // picture of one colour the shares must add up to a whole, or the colour would drift.
    const Image grown = Image(2, 2, kRed).Resized({5, 3});
    ASSERT_EQ(grown.Size(), IVec2(5, 3));
    EXPECT_EQ(grown, Image(5, 3, kRed));
    EXPECT_EQ(Image(3, 3, kGreen).Resized({2, 2}), Image(2, 2, kGreen));
}

TEST(Textures, OutliveTheWindowThatDrewThem) {
    const auto camera = Spawn<Camera>();
    camera->BackgroundColor = Color::White();
    camera->TargetTexture = RenderTexture::Create(2, 2);
    // With no window open the camera draws nothing, so the texture still reads as a blank image.
    StepFrames();
    EXPECT_EQ(camera->TargetTexture->ReadPixels(), Image(2, 2));
    // The window closes at the end of each round. The second round shows that the same camera and
    // texture can draw again in a new window after the first has gone.
    for (int i = 0; i < 2; ++i) {
        const Window window({.offscreen = true});
        StepFrames();
        EXPECT_EQ(camera->TargetTexture->ReadPixels(), Image(2, 2, Color::White()));
    }
}

TEST(Textures, ADeferredPictureReadOnceKeepsNothingWhileOneReadAtWillKeepsItsPixels) {
    const Image picture(3, 2, Color::White());
    int decodings = 0;
    const auto texture = Texture::Deferred(
        [&] {
            ++decodings;
            return std::optional(picture);
        },
        picture.Size(), 1);
    // Each CopyPixels decodes anew and keeps nothing, hence two decodings and a memory size of 0.
    // Pixels then decodes a third time and keeps the result, from which the last CopyPixels is
    // served without a fourth.
    EXPECT_EQ(texture->CopyPixels(), picture);
    EXPECT_EQ(texture->CopyPixels(), picture);
    EXPECT_EQ(decodings, 2);
    EXPECT_EQ(texture->MemorySize(), 0u);
    EXPECT_EQ(texture->Pixels(), picture);
    EXPECT_EQ(texture->CopyPixels(), picture);
    EXPECT_EQ(decodings, 3);
    EXPECT_EQ(texture->MemorySize(), 3 * 2 * sizeof(Color32));
}

TEST(Textures, FreedWhileTheyDecodeAheadLeaveTheDecodingToFinishByItself) {
    // Both flags are read and written under `mutex`. The decoder holds its own shared_ptr to this
    // record, because it goes on after the texture is freed.
    struct Decoding {
        std::mutex mutex;
        std::condition_variable changed;
        bool isReleased = false;
        bool isFinished = false;
    };
    const auto decoding = std::make_shared<Decoding>();
    auto texture = Texture::Deferred(
        [decoding]() -> std::optional<Image> {
            std::unique_lock lock(decoding->mutex);
            // Waiting gives up the mutex, so the test can take it to set the flag. The limit lets
            // the thread go even if the test ends early without releasing it.
            decoding->changed.wait_for(lock, std::chrono::seconds(10), [&] { return decoding->isReleased; });
            decoding->isFinished = true;
            decoding->changed.notify_all();
            return Image(2, 2);
        },
        {2, 2}, 1);
    texture->Preload();
    // Holds whether or not a thread has begun, since nothing has released the decoder yet.
    EXPECT_FALSE(texture->IsReady());

    // Freeing it does not wait for a decoding that has yet to end.
    texture.reset();
    std::unique_lock lock(decoding->mutex);
    // Had the reset waited for the decoder, its ten seconds would have run out and this flag would
    // be set by now.
    EXPECT_FALSE(decoding->isFinished);
    decoding->isReleased = true;
    decoding->changed.notify_all();
    EXPECT_TRUE(
        decoding->changed.wait_for(lock, std::chrono::seconds(10), [&] { return decoding->isFinished; }));
}

/// Decodings that each hold their thread until released, counted as they start and as they end.
struct HeldDecodings {
    std::mutex mutex;
    std::condition_variable changed;
    bool isReleased = false;
    // Neither count goes down: `running` includes the decodings that have finished, so those under
    // way are the difference between the two.
    int running = 0, finished = 0;

    // The function may be given to many textures. Its copies share one record and keep it alive
    // for as long as a decoding may still run.
    static Texture::Decoder Decoder(const std::shared_ptr<HeldDecodings>& decodings) {
        return [decodings]() -> std::optional<Image> {
            std::unique_lock lock(decodings->mutex);
            ++decodings->running;
            decodings->changed.notify_all();
            decodings->changed.wait_for(lock, std::chrono::seconds(10),
                                        [&] { return decodings->isReleased; });
            ++decodings->finished;
            decodings->changed.notify_all();
            return Image(2, 2);
        };
    }
};

TEST(Textures, DecodeOnAFewThreadsAndAPictureNeededBeforeItsTurnIsDecodedByItsReader) {
    const auto decodings = std::make_shared<HeldDecodings>();
    const Texture::Decoder slow = HeldDecodings::Decoder(decodings);
    // A screen's worth of pictures, asked for at once.
    std::vector<std::shared_ptr<Texture>> screen;
    for (int i = 0; i < 8; ++i)
        screen.push_back(Texture::Deferred(slow, {2, 2}, 1));
    for (const auto& texture : screen)
        texture->Preload();
    const auto wanted =
        Texture::Deferred([] { return std::optional(Image(2, 2, Color::White())); }, {2, 2}, 1);
    // Asked for last, so its quick decoder stands in the queue behind eight that hold their
    // threads.
    wanted->Preload();

    std::unique_lock lock(decodings->mutex);
    ASSERT_TRUE(
        decodings->changed.wait_for(lock, std::chrono::seconds(10), [&] { return decodings->running > 0; }));
    // Gives all eight time to start. The result is not checked, because running out of time is the
    // expected end: at most four may be running after it.
    decodings->changed.wait_for(lock, std::chrono::milliseconds(200),
                                [&] { return decodings->running == 8; });
    EXPECT_LE(decodings->running, 4);
    EXPECT_FALSE(wanted->IsReady());
    // Released before Pixels is called, so that the held decoders are free to take the mutex while
    // the reader works.
    lock.unlock();

    // Its turn has not come, but the reader does not wait for those before it.
    EXPECT_EQ(wanted->Pixels().At(1, 1), Color32(Color::White()));
    lock.lock();
    // Shows that the reader did not get its picture by waiting until the held decoders gave up.
    EXPECT_EQ(decodings->finished, 0);
    decodings->isReleased = true;
    decodings->changed.notify_all();
    EXPECT_TRUE(decodings->changed.wait_for(lock, std::chrono::seconds(10),
                                            [&] { return decodings->finished == 8; }));
}

TEST(Textures, APictureDecodedAheadForNothingIsLetGoAndItsWorkNotYetBegunNeverRuns) {
    const auto decodings = std::make_shared<HeldDecodings>();
    const Texture::Decoder slow = HeldDecodings::Decoder(decodings);
    // Enough to keep every decoding thread busy.
    std::vector<std::shared_ptr<Texture>> before;
    for (int i = 0; i < 8; ++i)
        before.push_back(Texture::Deferred(slow, {2, 2}, 1));
    for (const auto& texture : before)
        texture->Preload();
    // Atomic because the decoder may run on another thread, and shared so that it is still there
    // if that happens late.
    const auto decoded = std::make_shared<std::atomic<int>>(0);
    const auto picture = Texture::Deferred(
        [decoded] {
            ++*decoded;
            return std::optional(Image(2, 2, Color::White()));
        },
        {2, 2}, 1);
    picture->Preload();
    // Called while the eight before it are unreleased, so this picture's decoding is still queued
    // and can be dropped before it begins.
    picture->ForgoDecodingAhead();
    EXPECT_FALSE(picture->IsReady());

    std::unique_lock lock(decodings->mutex);
    decodings->isReleased = true;
    decodings->changed.notify_all();
    EXPECT_TRUE(decodings->changed.wait_for(lock, std::chrono::seconds(10),
                                            [&] { return decodings->finished == 8; }));
    lock.unlock();
    // The threads have come past its place in the queue.
    const auto last = Texture::Deferred([] { return std::optional(Image(1, 1)); }, {1, 1}, 1);
    last->Preload();
    // Readiness is polled here, for at most 1000 rounds of 2 milliseconds.
    for (int tries = 0; !last->IsReady() && tries < 1000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(*decoded, 0);
    EXPECT_FALSE(picture->IsReady());

    // Asked for after all, it is decoded anew.
    EXPECT_EQ(picture->Pixels().At(1, 1), Color32(Color::White()));
    EXPECT_EQ(*decoded, 1);
}

} // namespace
} // namespace plumette
