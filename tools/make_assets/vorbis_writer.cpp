/*
 * Turns mono samples into audio-file bytes. vorbis_encode pulls PCM from the caller's callback in
 * blocks and wraps the encoder's packets in Ogg pages; wav_encode writes 16-bit PCM after a
 * 44-byte WAV header; name_hash is the 32-bit FNV-1a hash of a string.
 */
#include "tools/make_assets/make_assets.h"

#include <cmath>
#include <cstring>
#include <vorbis/vorbisenc.h>

namespace {
constexpr int BLOCK = 1024; // samples handed to the encoder at a time

void append(std::vector<uint8_t> &out, const unsigned char *p, long n) {
    out.insert(out.end(), p, p + n);
}

// With flush set, a page is forced out even when it is not full; otherwise only full pages leave
// the stream.
void drain_pages(ogg_stream_state *os, std::vector<uint8_t> &out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
        append(out, page.header, page.header_len);
        append(out, page.body, page.body_len);
    }
}

void put_le(std::vector<uint8_t> &out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
} // namespace

uint32_t name_hash(const char *name) {
    uint32_t h = 2166136261u;
    for (const char *p = name; *p; p++)
        h = (h ^ static_cast<uint8_t>(*p)) * 16777619u;
    return h;
}

std::vector<uint8_t> vorbis_encode(pcm_source source, void *ctx, int64_t frames, float quality,
                                   int serial) {
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // If the encoder cannot be set up, an empty vector comes back.
    if (vorbis_encode_init_vbr(&vi, 1, AUDIO_RATE, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing here ends the three header packets on their own page before any audio, as Ogg
    // Vorbis requires.
    drain_pages(&os, out, true);

    int64_t done = 0;
    bool eos = false;
    while (!eos) {
        // n is the lesser of the frames left and BLOCK: 2500 frames go in as 1024, 1024 and 452,
        // then 0.
        int n = static_cast<int>(frames - done < BLOCK ? frames - done : BLOCK);
        if (n > 0) {
            float **buf = vorbis_analysis_buffer(&vd, n);
            source(ctx, buf[0], n);
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            // Writing 0 frames tells the encoder the input has ended, so it emits its last blocks.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                drain_pages(&os, out, false);
                if (packet.e_o_s) eos = true;
            }
        }
        // The loop stops after the pass that signalled end of input, even if no end-of-stream
        // packet showed up.
        if (n <= 0) eos = true;
    }
    drain_pages(&os, out, true);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::vector<uint8_t> wav_encode(const std::vector<float> &pcm) {
    std::vector<uint8_t> out;
    const uint32_t data_bytes = static_cast<uint32_t>(pcm.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts every byte after its first 8: the 36 remaining header bytes plus the
    // data.
    put_le(out, 36 + data_bytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put_le(out, 16, 4);
    put_le(out, 1, 2); // PCM
    put_le(out, 1, 2); // mono
    put_le(out, AUDIO_RATE, 4);
    put_le(out, AUDIO_RATE * 2, 4);
    put_le(out, 2, 2);
    put_le(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put_le(out, data_bytes, 4);
    for (float s : pcm) {
        // Samples are clamped to -1..1 and scaled by 32767 with rounding; 0.5 becomes 16384.
        float c = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
        put_le(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))), 2);
    }
    return out;
}
