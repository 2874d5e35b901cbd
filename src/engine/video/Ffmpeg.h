#pragma once

// Private to this folder. FFmpeg takes 50 ms to load, so it is opened on first use instead of being linked,
// and about 20 MiB with what it pulls in, so it is let go again while nothing plays.

#include "engine/video/FfmpegLease.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// clang-format off
#define PLUMETTE_FFMPEG_FUNCTIONS(F)                                                                         \
    F(av_dict_free)                                                                                          \
    F(av_dict_get)                                                                                           \
    F(av_dict_set)                                                                                           \
    F(av_find_best_stream)                                                                                   \
    F(av_find_input_format) F(av_frame_alloc) F(av_frame_free) F(av_guess_frame_rate) F(av_log_set_level)    \
    F(av_packet_alloc) F(av_packet_free) F(av_packet_unref) F(av_read_frame) F(av_seek_frame)            \
            F(av_strerror) F(avcodec_alloc_context3) F(avcodec_find_decoder) F(avcodec_flush_buffers)        \
                F(avcodec_free_context) F(avcodec_open2) F(avcodec_parameters_to_context)                    \
                    F(avcodec_receive_frame) F(avcodec_send_packet) F(avformat_close_input)                  \
                        F(avformat_find_stream_info) F(avformat_open_input) F(swr_alloc_set_opts2)           \
                            F(swr_convert) F(swr_free) F(swr_get_out_samples) F(swr_init) F(sws_freeContext) \
                                F(sws_getCachedContext) F(sws_scale)
// clang-format on

namespace plumette {

/// The functions of FFmpeg that we use, under their own names.
struct Ffmpeg {
#define PLUMETTE_DECLARE(name) decltype(&::name) name;
    PLUMETTE_FFMPEG_FUNCTIONS(PLUMETTE_DECLARE)
#undef PLUMETTE_DECLARE
};

// Both throw when a library is missing. Safe on any thread.
const Ffmpeg& Av();
/// Adds the capture devices, which cost as much again.
void LoadAvDevices();

} // namespace plumette
