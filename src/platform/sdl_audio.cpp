#include "platform/sdl_audio.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "base/log.h"
#include "platform/late_library.h"
#include "platform/sdl/handles.h"
#include "platform/sound_thread.h"

namespace we {
namespace {

constexpr int samples_per_second = 44100;
constexpr int stereo = 2;
constexpr int samples_per_buffer = 1024;

struct mixer_library : late_library {
    using late_library::late_library;
    WE_LATE_FUNCTION(open_audio, Mix_OpenAudio);
    WE_LATE_FUNCTION(close_audio, Mix_CloseAudio);
    WE_LATE_FUNCTION(allocate_channels, Mix_AllocateChannels);
    WE_LATE_FUNCTION(playing, Mix_Playing);
    WE_LATE_FUNCTION(play_channel, Mix_PlayChannel);
    WE_LATE_FUNCTION(load_wav, Mix_LoadWAV);
    WE_LATE_FUNCTION(free_chunk, Mix_FreeChunk);
    WE_LATE_FUNCTION(query_spec, Mix_QuerySpec);
    WE_LATE_FUNCTION(channel_finished, Mix_ChannelFinished);
};

/// The one line that a player sees of it: the rest is for --verbose.
void report_silence(const char* reason) {
    log_warning("sound is off: {}", reason);
}

/// Where the sound library writes its complaints in place of standard error.
void log_alsa_complaint(const char* file, int line, const char* function, int error, const char* format, ...) {
    std::array<char, 512> text{};
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(text.data(), text.size(), format, values);
    va_end(values);
    log_info("ALSA {}:{} ({}) {}{}", file, line, function, text.data(),
             error != 0 ? fmt::format(": {}", std::strerror(std::abs(error))) : "");
}

/// A machine without a sound card would otherwise print a screenful of ALSA's lines at every start.
void quieten_alsa() {
    using complaint_handler = decltype(&log_alsa_complaint);
    try {
        const late_library alsa("libasound.so.2");
        alsa.find<int(complaint_handler)>("snd_lib_error_set_handler")(log_alsa_complaint);
    } catch (const std::runtime_error&) {
        // Without ALSA there is nothing to quieten.
    }
}

/// Null, and logged, when the library is not installed: the game is then silent.
std::unique_ptr<const mixer_library> load_mixer(const char* file_name) {
    try {
        return std::make_unique<const mixer_library>(file_name);
    } catch (const std::runtime_error& failure) {
        report_silence(failure.what());
        return nullptr;
    }
}

struct clip_release {
    const mixer_library* mixer;
    void operator()(Mix_Chunk* clip) const { mixer->free_chunk(clip); }
};

/// The mixer tells of ended clips through a plain function, and there is one mixer in a process.
std::atomic<sound_thread*> told_of_ends = nullptr;

void tell_of_end(int channel) {
    if (sound_thread* thread = told_of_ends.load()) thread->ended(channel);
}

struct device_format {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const device_format&) const = default;
};

/// SDL keeps a record for each thread that calls it, and frees those of its own threads alone.
struct thread_records {
    thread_records() = default;
    ~thread_records() { SDL_TLSCleanup(); }
    thread_records(const thread_records&) = delete;
    thread_records& operator=(const thread_records&) = delete;
};

/// Made, called and let go on the sound thread.
class sdl_device final : public sound_device {
public:
    sdl_device(std::unique_ptr<const mixer_library> mixer, sound_thread& ended_to)
        : mixer_(std::move(mixer)), ended_to_(ended_to) {}

    bool open(int channel_count) override {
        if (!subsystem_.emplace(SDL_INIT_AUDIO).started()) return fail();
        if (mixer_->open_audio(samples_per_second, MIX_DEFAULT_FORMAT, stereo, samples_per_buffer) != 0) return fail();
        device_format opened;
        mixer_->query_spec(&opened.frequency, &opened.format, &opened.channels);
        // Clips are kept in the device's format, which another device may not share.
        if (std::exchange(format_, opened) != opened) clips_.clear();
        told_of_ends = &ended_to_;
        mixer_->channel_finished(tell_of_end);
        mixer_->allocate_channels(channel_count);
        log_info("the sound device opens");
        return true;
    }

    void close() override {
        mixer_->close_audio();
        told_of_ends = nullptr;
        // A driver keeps threads of its own while it is started, such as ALSA's, which looks for new devices ten
        // times a second: nothing of it may keep a silent game awake.
        subsystem_.reset();
        log_info("the sound device closes");
    }

    bool play(int channel, const std::filesystem::path& clip) override {
        Mix_Chunk* samples = load(clip);
        return samples && mixer_->play_channel(channel, samples, 0) == channel;
    }

private:
    bool fail() {
        if (!std::exchange(reported_, true)) report_silence(SDL_GetError());
        subsystem_.reset();
        return false;
    }

    /// Null, and logged the first time, for a clip that cannot be read.
    Mix_Chunk* load(const std::filesystem::path& clip) {
        const auto [entry, is_new] = clips_.try_emplace(clip);
        if (is_new) {
            entry->second = clip_handle(mixer_->load_wav(clip.c_str()), clip_release{mixer_.get()});
            if (!entry->second && unreadable_.first(clip.string())) {
                log_warning("{}: cannot be played: {}", clip.string(), SDL_GetError());
            }
        }
        return entry->second.get();
    }

    using clip_handle = std::unique_ptr<Mix_Chunk, clip_release>;

    const thread_records records_;  // first, so that it goes last
    std::unique_ptr<const mixer_library> mixer_;
    sound_thread& ended_to_;
    std::optional<sdl_subsystem> subsystem_;
    device_format format_;
    bool reported_ = false;
    once_only unreadable_;
    std::map<std::filesystem::path, clip_handle> clips_;
};

}  // namespace

std::unique_ptr<audio_output> make_sdl_audio(const char* mixer_file, std::chrono::milliseconds silence) {
    // SDL's own order, but PipeWire first: on a desktop that runs it, its driver wakes half as often as the
    // PulseAudio one through PipeWire's stand-in for it. The player's SDL_AUDIODRIVER still decides. Set here, on
    // the thread that reads the other hints.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,alsa,sndio,dsp");
    return std::make_unique<sound_thread>(
        [mixer_file](sound_thread& ended_to) -> std::unique_ptr<sound_device> {
            quieten_alsa();
            auto mixer = load_mixer(mixer_file);
            if (!mixer) return nullptr;
            return std::make_unique<sdl_device>(std::move(mixer), ended_to);
        },
        silence);
}

}  // namespace we
