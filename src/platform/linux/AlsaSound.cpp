#include "platform/linux/AlsaSound.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "platform/audio/SineTone.h"

namespace mv {

namespace {

constexpr unsigned kLatencyUs = 100000;

// ALSA reports a missing card on stderr; a machine without sound is normal here.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The calls the tones make. The library is opened when the first tone plays, not linked to
// the program: most runs play none, and the start-up does without its quarter of a megabyte.
struct Alsa {
    decltype(&snd_pcm_open) open;
    decltype(&snd_pcm_close) close;
    decltype(&snd_pcm_set_params) setParams;
    decltype(&snd_pcm_writei) write;
    decltype(&snd_pcm_wait) wait;
    decltype(&snd_pcm_recover) recover;
    decltype(&snd_pcm_state) state;
    decltype(&snd_pcm_start) start;
    decltype(&snd_pcm_delay) delay;
    decltype(&snd_pcm_drop) drop;
};

template <typename Function>
bool bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// nullptr without the library (the start-up's library check has said so).
const Alsa* alsa() {
    static const std::optional<Alsa> loaded = []() -> std::optional<Alsa> {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return std::nullopt;
        }
        Alsa a{};
        decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
        if (!bind(library, "snd_lib_error_set_handler", setErrorHandler) ||
            !bind(library, "snd_pcm_open", a.open) || !bind(library, "snd_pcm_close", a.close) ||
            !bind(library, "snd_pcm_set_params", a.setParams) ||
            !bind(library, "snd_pcm_writei", a.write) || !bind(library, "snd_pcm_wait", a.wait) ||
            !bind(library, "snd_pcm_recover", a.recover) ||
            !bind(library, "snd_pcm_state", a.state) || !bind(library, "snd_pcm_start", a.start) ||
            !bind(library, "snd_pcm_delay", a.delay) || !bind(library, "snd_pcm_drop", a.drop)) {
            dlclose(library);
            return std::nullopt;
        }
        setErrorHandler(quietAlsa);
        return a;
    }();
    return loaded ? &*loaded : nullptr;
}

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { alsa()->close(pcm); }
};

}  // namespace

AlsaSound::AlsaSound(std::function<void()> bell, std::string device)
    : m_bell(std::move(bell)), m_device(std::move(device)) {}

void AlsaSound::systemBeep() {
    if (m_bell) {
        m_bell();
    }
}

void AlsaSound::tone(int hz, int ms) {
    if (hz <= 0 || ms <= 0) {
        return;
    }
    const Alsa* a = alsa();
    if (a == nullptr) {
        return;
    }
    // Non-blocking throughout: a busy or stuck device costs at most the deadline below.
    snd_pcm_t* raw = nullptr;
    if (a->open(&raw, m_device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        return;
    }
    std::unique_ptr<snd_pcm_t, PcmCloser> pcm(raw);
    if (a->setParams(raw, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kToneRate, 1,
                     kLatencyUs) < 0) {
        return;
    }
    const std::vector<std::int16_t> samples = sineTone(hz, ms, kToneRate);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms + 1000);
    std::size_t done = 0;
    while (done < samples.size() && std::chrono::steady_clock::now() < deadline) {
        const snd_pcm_sframes_t n = a->write(raw, samples.data() + done, samples.size() - done);
        if (n == -EAGAIN) {
            a->wait(raw, 50);
        } else if (n < 0) {
            if (a->recover(raw, static_cast<int>(n), 1) < 0) {
                return;
            }
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    // A tone shorter than the buffer never fills it, and playback starts only on a full buffer.
    if (a->state(raw) == SND_PCM_STATE_PREPARED) {
        a->start(raw);
    }
    // Let what is queued play out, then stop: draining in blocking mode could hang.
    snd_pcm_sframes_t queued = 0;
    if (a->delay(raw, &queued) == 0 && queued > 0) {
        const auto left =
            std::chrono::microseconds(static_cast<long long>(queued) * 1000000 / kToneRate);
        const auto now = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            left, deadline > now ? deadline - now : std::chrono::steady_clock::duration::zero()));
    }
    a->drop(raw);
}

}  // namespace mv
