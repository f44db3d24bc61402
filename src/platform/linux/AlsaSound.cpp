#include "platform/linux/AlsaSound.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/audio/SineTone.h"

namespace mv {

namespace {

constexpr unsigned kLatencyUs = 100000;

// ALSA reports a missing card on stderr; a machine without sound is normal here.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};

}  // namespace

AlsaSound::AlsaSound(std::function<void()> bell, std::string device)
    : m_bell(std::move(bell)), m_device(std::move(device)) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { snd_lib_error_set_handler(quietAlsa); });
}

void AlsaSound::systemBeep() {
    if (m_bell) {
        m_bell();
    }
}

void AlsaSound::tone(int hz, int ms) {
    if (hz <= 0 || ms <= 0) {
        return;
    }
    // Non-blocking throughout: a busy or stuck device costs at most the deadline below.
    snd_pcm_t* raw = nullptr;
    if (snd_pcm_open(&raw, m_device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return;
    }
    std::unique_ptr<snd_pcm_t, PcmCloser> pcm(raw);
    if (snd_pcm_set_params(raw, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kToneRate, 1,
                           kLatencyUs) < 0) {
        return;
    }
    const std::vector<std::int16_t> samples = sineTone(hz, ms, kToneRate);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms + 1000);
    std::size_t done = 0;
    while (done < samples.size() && std::chrono::steady_clock::now() < deadline) {
        const snd_pcm_sframes_t n =
            snd_pcm_writei(raw, samples.data() + done, samples.size() - done);
        if (n == -EAGAIN) {
            snd_pcm_wait(raw, 50);
        } else if (n < 0) {
            if (snd_pcm_recover(raw, static_cast<int>(n), 1) < 0) {
                return;
            }
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    // A tone shorter than the buffer never fills it, and playback starts only on a full buffer.
    if (snd_pcm_state(raw) == SND_PCM_STATE_PREPARED) {
        snd_pcm_start(raw);
    }
    // Let what is queued play out, then stop: draining in blocking mode could hang.
    snd_pcm_sframes_t queued = 0;
    if (snd_pcm_delay(raw, &queued) == 0 && queued > 0) {
        const auto left =
            std::chrono::microseconds(static_cast<long long>(queued) * 1000000 / kToneRate);
        const auto now = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            left, deadline > now ? deadline - now : std::chrono::steady_clock::duration::zero()));
    }
    snd_pcm_drop(raw);
}

}  // namespace mv
