/*
 * Wraps FFmpeg's demuxing and decoding in a reader that hands out single pictures or a whole sound
 * track. The constructor opens the source; a read then picks a stream through Select, which opens
 * its decoder, and DecodeFrame feeds it packets until a frame comes out. State holds one frame
 * that the methods share: NextPicture fills it and Picture converts what it finds there, so
 * Picture belongs after a NextPicture that gave a time. Times come and go in seconds from the
 * stream's first timestamp.
 */
#include "engine/video/MediaReader.h"

#include "base/ScopeExit.h"
#include "engine/audio/Mixer.h"
#include "engine/video/Ffmpeg.h"

#include <cstring>

namespace plumette {
namespace {

constexpr const char* kFileFormats = "mov,matroska,avi,ogg,mp3,wav";
constexpr int kLargestSide = 4096;
// Counts single floats, not moments of sound. The size_t comes first so that the whole product is
// computed in that type.
constexpr size_t kMostSamples = size_t(600) * Mixer::kSampleRate * Mixer::kChannels;

// Passes results from zero up through, so that calls that return an index or a count can be
// wrapped too.
int Check(int result) {
    if (result >= 0)
        return result;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Av().av_strerror(result, text, sizeof text);
    throw std::runtime_error(text);
}

} // namespace

struct MediaReader::State {
    // Also runs when the reader's constructor throws after making the state. The lease goes later,
    // so these functions are still loaded.
    ~State() {
        av.sws_freeContext(scaler);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&decoder);
        av.avformat_close_input(&format);
    }

    AVStream* VideoStream() const {
        return format->streams[Check(av.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0))];
    }

    // Keeps the file's order, so an index into DescribeVideo's audioTracks is the track number
    // that ReadSound takes.
    std::vector<AVStream*> AudioStreams() const {
        std::vector<AVStream*> streams(format->streams, format->streams + format->nb_streams);
        std::erase_if(streams, [](AVStream* s) { return s->codecpar->codec_type != AVMEDIA_TYPE_AUDIO; });
        return streams;
    }

    // Costs nothing when the stream is already chosen, so reads can call it each time. A change
    // closes the old decoder, with any frames it still held.
    void Select(AVStream* chosen) {
        if (stream == chosen)
            return;
        av.avcodec_free_context(&decoder);
        // Null for a codec that FFmpeg cannot decode; avcodec_open2 then fails and Check throws.
        const AVCodec* codec = av.avcodec_find_decoder(chosen->codecpar->codec_id);
        decoder = av.avcodec_alloc_context3(codec);
        Check(av.avcodec_parameters_to_context(decoder, chosen->codecpar));
        decoder->max_pixels = kLargestSide * kLargestSide;
        Check(av.avcodec_open2(decoder, codec, nullptr));
        stream = chosen;
    }

    // Streams need not start at zero. NextPicture subtracts this and SeekPicture adds it, both in
    // ticks of the stream's time base.
    std::int64_t FirstTimestamp() const {
        return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    }

    // Asks for a frame before reading on, since one packet may yield several frames or none. At
    // the end of the file the empty packet makes the decoder hand out its last frames, after which
    // it reports the end and this gives false.
    bool DecodeFrame() {
        while (true) {
            if (const int result = av.avcodec_receive_frame(decoder, frame); result != AVERROR(EAGAIN))
                return result >= 0;
            const int result = av.av_read_frame(format, packet);
            if (result == AVERROR(EAGAIN))
                return false;
            // A damaged packet is passed over. No packet tells the decoder to give up what it holds.
            if (result >= 0 && packet->stream_index == stream->index)
                av.avcodec_send_packet(decoder, packet);
            else if (result < 0 && av.avcodec_send_packet(decoder, nullptr) < 0)
                return false;
            // Packets of other streams end here as well; without this their data would pile up.
            av.av_packet_unref(packet);
        }
    }

    // Stays first: the packet and the frame below are allocated through it as the state is built.
    const Ffmpeg& av = Av();
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av.av_packet_alloc();
    AVFrame* frame = av.av_frame_alloc();
    SwsContext* scaler = nullptr;
};

MediaReader::MediaReader(const std::filesystem::path& source, Kind kind) : m_Source(source) {
    // Anything else, such as a pipe, could keep a read waiting for ever.
    if (std::error_code ignored; kind == Kind::File && !std::filesystem::is_regular_file(source, ignored))
        throw std::runtime_error("there is no such file");
    m_State = std::make_unique<State>();
    const Ffmpeg& av = Av();
    AVDictionary* options = nullptr;
    // avformat_open_input swaps the dictionary for one with the options it did not use, so it
    // needs freeing on success and on a throw alike.
    const ScopeExit freeOptions([&] { av.av_dict_free(&options); });

    if (kind == Kind::Device) {
        LoadAvDevices();
        // Makes a read return EAGAIN instead of waiting for the camera, which DecodeFrame turns
        // into false.
        av.av_dict_set(&options, "fflags", "nonblock", 0);
        const AVInputFormat* capture = av.av_find_input_format("v4l2");
        Check(capture ? av.avformat_open_input(&m_State->format, source.c_str(), capture, &options)
                      : AVERROR_DEMUXER_NOT_FOUND);
        return;
    }
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    av.av_dict_set(&options, "format_whitelist", kFileFormats, 0);
    // With the prefix, a file name that has a colon in it is not taken for a protocol.
    Check(av.avformat_open_input(&m_State->format, ("file:" + source.string()).c_str(), nullptr, &options));
    // Reads some packets ahead to fill in what the header leaves out, such as the frame rate that
    // DescribeVideo asks for.
    Check(av.avformat_find_stream_info(m_State->format, nullptr));
}

MediaReader::~MediaReader() = default;

VideoClip MediaReader::DescribeVideo() const {
    AVFormatContext* format = m_State->format;
    AVStream* video = m_State->VideoStream();
    // A stream's length counts in its time base: 128000 ticks of 1/12800 s make 10 s. Without one,
    // the container's length in microseconds stands in.
    VideoClip clip{
        .name = m_Source.stem(),
        .file = m_Source,
        .size = {video->codecpar->width, video->codecpar->height},
        .seconds = video->duration > 0 ? double(video->duration) * av_q2d(video->time_base)
                                       : double(format->duration) / AV_TIME_BASE,
        .frameRate = av_q2d(Av().av_guess_frame_rate(format, video, nullptr)),
    };
    // An unknown container length is a negative number and is refused here. The negated form
    // refuses a NaN as well.
    if (!(clip.seconds > 0 && clip.frameRate > 0) || std::min(clip.size.x, clip.size.y) < 1 ||
        std::max(clip.size.x, clip.size.y) > kLargestSide)
        throw std::runtime_error("it holds no pictures that can be shown");

    for (const AVStream* audio : m_State->AudioStreams()) {
        const AVDictionaryEntry* language = Av().av_dict_get(audio->metadata, "language", nullptr, 0);
        clip.audioTracks.push_back({language ? language->value : "", audio->codecpar->ch_layout.nb_channels,
                                    audio->codecpar->sample_rate});
    }
    return clip;
}

std::optional<double> MediaReader::NextPicture() {
    State& state = *m_State;
    state.Select(state.VideoStream());
    if (!state.DecodeFrame())
        return std::nullopt;
    // A frame without a timestamp carries the lowest 64-bit integer, where integer subtraction
    // could overflow. As a double it is merely far below zero, and the next line makes it 0. With
    // a start of 1000, a stamp of 1512 at 1/12800 s gives 0.04 s.
    const double ticks = double(state.frame->best_effort_timestamp) - double(state.FirstTimestamp());
    return std::max(ticks, 0.0) * av_q2d(state.stream->time_base);
}

Image MediaReader::Picture() {
    const AVFrame& frame = *m_State->frame;
    // Keeps the converter while size and format stay the same, and replaces it when a stream
    // changes them midway.
    m_State->scaler = Av().sws_getCachedContext(m_State->scaler, frame.width, frame.height,
                                                AVPixelFormat(frame.format), frame.width, frame.height,
                                                AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    Check(m_State->scaler ? 0 : AVERROR_INVALIDDATA);

    // The converter writes whole blocks of pixels, so it needs rows with room to spare. A picture runs from
    // its bottom row: where the frame's planes can be read from their last row up, as those of the usual
    // 4:2:0 frames with an even height, it writes into the picture itself, and the room to spare on top is
    // dropped after. A large movie then needs no second picture's worth of memory for each frame.
    constexpr int kBlock = 32;
    if (frame.format == AV_PIX_FMT_YUV420P && frame.height % 2 == 0) {
        // The spare rows hold more than one block at any width: 1792 pixels need one row, 10
        // pixels need 32 / 10 + 1 = 4 rows, or 40 pixels.
        Image image(frame.width, frame.height + kBlock / frame.width + 1);
        const int planeHeights[3] = {frame.height, frame.height / 2, frame.height / 2};
        const std::uint8_t* upward[4] = {};
        int upwardStrides[4] = {};
        for (int plane = 0; plane < 3; ++plane) {
            // Starts at the plane's last row and steps back by a negative stride: with 1080 rows
            // of 1920 bytes, from byte 1079 * 1920 down to 0.
            upward[plane] =
                frame.data[plane] + std::ptrdiff_t(planeHeights[plane] - 1) * frame.linesize[plane];
            upwardStrides[plane] = -frame.linesize[plane];
        }
        std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(image.Pixels().data())};
        const int strides[4] = {frame.width * int(sizeof(Color32))};
        Check(Av().sws_scale(m_State->scaler, upward, upwardStrides, 0, frame.height, planes, strides));
        image.DropRowsAbove(frame.height);
        return image;
    }

    // The next multiple of 32 above the width, so at least one pixel is spare: 100 gives 128, and
    // 64 gives 96.
    const int paddedWidth = (frame.width / kBlock + 1) * kBlock;
    const auto rows =
        std::make_unique_for_overwrite<std::uint32_t[]>(size_t(paddedWidth) * (frame.height + 1));
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(rows.get())};
    const int strides[4] = {paddedWidth * int(sizeof(Color32))};
    Check(Av().sws_scale(m_State->scaler, frame.data, frame.linesize, 0, frame.height, planes, strides));

    Image image(frame.width, frame.height);
    for (int y = 0; y < frame.height; ++y) {
        // Turns the picture over and leaves the padding behind: of four rows, row 0 goes to 3 and
        // row 3 to 0.
        std::memcpy(static_cast<void*>(&image.At(0, frame.height - 1 - y)), &rows[size_t(y) * paddedWidth],
                    frame.width * sizeof(Color32));
    }
    return image;
}

// Lands at or before the wanted time, so the pictures that follow may be too early and the caller
// has to read past them.
void MediaReader::SeekPicture(double seconds) {
    State& state = *m_State;
    state.Select(state.VideoStream());
    const auto ticks = state.FirstTimestamp() + std::int64_t(seconds / av_q2d(state.stream->time_base));
    Check(Av().av_seek_frame(state.format, state.stream->index, ticks, AVSEEK_FLAG_BACKWARD));
    // The decoder still holds frames from the old place, and once drained at the end it takes no
    // packets until it is flushed.
    Av().avcodec_flush_buffers(state.decoder);
}

// Reads on from where the file stands, so a whole track needs a fresh reader.
std::vector<float> MediaReader::ReadSound(int track) {
    State& state = *m_State;
    const Ffmpeg& av = Av();
    const std::vector<AVStream*> streams = state.AudioStreams();
    if (track < 0 || track >= std::ssize(streams))
        return {};
    state.Select(streams[track]);

    SwrContext* resampler = nullptr;
    const ScopeExit freeResampler([&] { av.swr_free(&resampler); });
    AVChannelLayout stereo{AV_CHANNEL_ORDER_NATIVE, Mixer::kChannels, {AV_CH_LAYOUT_STEREO}, nullptr};
    AVFrame& frame = *state.frame;
    const auto shapeOfFrame = [&] {
        return std::tuple(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
    };
    // Starts as zeros, which no decoded sound frame matches, so the first frame makes the
    // resampler. A later change of format, rate or channel count makes a new one.
    std::tuple<int, int, int> shape;

    std::vector<float> samples;
    while (samples.size() < kMostSamples && state.DecodeFrame()) {
        if (std::exchange(shape, shapeOfFrame()) != shapeOfFrame()) {
            av.swr_free(&resampler);
            Check(av.swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, Mixer::kSampleRate,
                                         &frame.ch_layout, AVSampleFormat(frame.format), frame.sample_rate, 0,
                                         nullptr));
            Check(av.swr_init(resampler));
        }
        const size_t filled = samples.size();
        // An upper bound per channel. With 2000 floats filled, two channels, room for 600 and 557
        // made, the vector grows to 3200 and is cut back to 3114.
        const int room = Check(av.swr_get_out_samples(resampler, frame.nb_samples));
        samples.resize(filled + size_t(room) * Mixer::kChannels);
        // Taken after the resize, which may have moved the samples.
        auto* output = reinterpret_cast<std::uint8_t*>(samples.data() + filled);
        const int made =
            Check(av.swr_convert(resampler, &output, room,
                                 const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples));
        samples.resize(filled + size_t(made) * Mixer::kChannels);
    }
    return samples;
}

} // namespace plumette
