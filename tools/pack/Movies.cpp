/*
 * Turns a YAML description into an MP3 and, if it has layers, an MP4 with the same sound. The
 * description is read when the task is made, so mistakes in it surface before anything is encoded;
 * the encoding waits until the task runs. Frames are drawn with Cairo and piped raw into ffmpeg,
 * which both outputs go through.
 */
#include "pack/Movies.h"

#include "pack/Cutouts.h"
#include "pack/Sounds.h"
#include "pack/Tables.h"

#include <cairo.h>
#include <fmt/format.h>
#include <glib.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <csignal>

namespace plumette::pack {
namespace {

/// Raise this when a change to the code changes the movies, so that cached ones are made again.
constexpr int kMovieVersion = 2;
constexpr int kFrameRate = 30;

// The file: prefix keeps ffmpeg from taking a colon in the path for a protocol or a leading dash
// for an option. The result is one word for the shell.
std::string Quoted(const fs::path& file) {
    g_autofree gchar* quoted = g_shell_quote(("file:" + file.string()).c_str());
    return quoted;
}

/// Runs ffmpeg, with `feed` writing its standard input.
void Encode(const std::string& arguments, const std::function<void(FILE*)>& feed = {}) {
    // If it gives up early, its status says so.
    std::signal(SIGPIPE, SIG_IGN);
    // The e closes the pipe in programs that other threads start meanwhile; one that inherited it
    // would keep ffmpeg waiting for the end of its input.
    FILE* input = popen(("ffmpeg -v error -nostdin " + arguments).c_str(), "we");
    if (input && feed)
        feed(input);
    // Closing the pipe marks the end of the input, and pclose then waits for ffmpeg to finish.
    if (!input || pclose(input) != 0)
        throw std::runtime_error("ffmpeg failed");
}

// Width and height must be even, as yuv420p halves the colour planes both ways and libx264 refuses
// odd sizes.
void Film(Cutouts& cutouts, std::array<int, 2> size, double seconds, const std::string& soundInput,
          const fs::path& mp4) {
    const auto [width, height] = size;
    const std::shared_ptr<cairo_surface_t> frame(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    const std::shared_ptr<cairo_t> context(cairo_create(frame.get()), cairo_destroy);
    cairo_translate(context.get(), width / 2.0, height / 2.0);
    cutouts.Rasterise();
    // Without B-frames the player's decoder keeps no pictures back to put them in order: 9 MiB less for a
    // launch movie, which is when the game holds the most memory.
    Encode(fmt::format(
               "-f rawvideo -pixel_format rgb32 -video_size {}x{} -framerate {} -i - {} -t {} -c:v libx264 "
               "-preset veryfast -tune fastdecode -crf 16 -g {} -bf 0 -pix_fmt yuv420p -c:a aac {}",
               width, height, kFrameRate, soundInput, seconds, kFrameRate, Quoted(mp4)),
           [&](FILE* input) {
               // At 30 frames a second, 2.5 seconds make 75 frames, the last drawn for 74/30 s.
               for (int i = 0; i < std::lround(seconds * kFrameRate); ++i) {
                   cairo_paint(context.get());
                   cutouts.Draw(context.get(), double(i) / kFrameRate);
                   cairo_surface_flush(frame.get());
                   // Cairo's rows of 4-byte pixels have no padding, so the buffer is just what
                   // rawvideo expects.
                   std::fwrite(cairo_image_surface_get_data(frame.get()),
                               cairo_image_surface_get_stride(frame.get()),
                               cairo_image_surface_get_height(frame.get()), input);
               }
           });
}

} // namespace

Task MovieTask(const fs::path& source, const fs::path& file) {
    const std::string text = ReadFile(source / file);
    const YAML::Node movie = YAML::Load(text);
    RequireKnownKeys(movie, {"size", "seconds", "layers", "sound"});
    const auto seconds = movie["seconds"].as<double>();
    const auto size = movie["layers"] ? movie["size"].as<std::array<int, 2>>() : std::array<int, 2>();
    const auto cutouts =
        movie["layers"] ? std::make_shared<Cutouts>(movie["layers"], source / "art") : nullptr;
    const Task sound =
        movie["sound"] ? SoundTask("sound.ogg", movie["sound"], source / file.parent_path()) : Task();
    // Cuts the whole double suffix, which replace_extension would not: a/b.movie.yaml gives a/b.
    // The file name must end in it.
    const std::string stem = file.string().substr(0, file.string().size() - kMovieSuffix.size());

    // The recipe holds all the texts that the result depends on, so an edit to a layer's picture
    // or to the sound changes it too.
    return {file,
            fmt::format("movie {} {}\n{}\n{}\n{}", kMovieVersion, file.string(), text, sound.Recipe,
                        cutouts ? cutouts->PictureTexts() : ""),
            [=](const fs::path& output) {
                const ScratchFolder scratch(fs::temp_directory_path());
                // Silence without end, which the -t of each encoding cuts to length.
                std::string soundInput = "-f lavfi -i anullsrc";
                if (sound.Make) {
                    sound.Make(scratch.Path());
                    soundInput = "-i " + Quoted(scratch.Path() / "sound.ogg");
                }
                // ffmpeg does not create missing folders.
                fs::create_directories((output / file).parent_path());
                Encode(
                    fmt::format("{} -t {} -q:a 2 {}", soundInput, seconds, Quoted(output / (stem + ".mp3"))));
                if (cutouts)
                    Film(*cutouts, size, seconds, soundInput, output / (stem + ".mp4"));
            }};
}

} // namespace plumette::pack
