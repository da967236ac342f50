#include "platform/sdl_audio.h"

#include <SDL_mixer.h>

#include <array>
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

class sdl_audio final : public audio_output {
public:
    explicit sdl_audio(const char* mixer_file) : mixer_file_(mixer_file) {}

    ~sdl_audio() override {
        clips_.clear();
        if (open_) mixer_->close_audio();
    }

    void prepare() override {
        if (!std::exchange(tried_, true)) open_device();
    }

    void create_channels(int count) override {
        channel_count_ = count;
        if (open_) mixer_->allocate_channels(count);
    }

    bool is_playing(int channel) const override {
        return open_ && channel >= 0 && channel < channel_count_ && mixer_->playing(channel) != 0;
    }

    void play(int channel, const std::filesystem::path& clip) override {
        prepare();
        if (!open_ || channel < 0 || channel >= channel_count_) return;
        if (Mix_Chunk* samples = load(clip)) mixer_->play_channel(channel, samples, 0);
    }

private:
    void open_device() {
        quieten_alsa();
        // SDL's own order, but PipeWire first: on a desktop that runs it, its driver wakes half as often as the
        // PulseAudio one through PipeWire's stand-in for it. The player's SDL_AUDIODRIVER still decides.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,alsa,sndio,dsp");
        if (!subsystem_.emplace(SDL_INIT_AUDIO).started()) {
            report_silence(SDL_GetError());
        } else if ((mixer_ = load_mixer(mixer_file_))) {
            open_ = mixer_->open_audio(samples_per_second, MIX_DEFAULT_FORMAT, stereo, samples_per_buffer) == 0;
            if (!open_) report_silence(SDL_GetError());
        }
        // A driver keeps threads of its own while it is started, such as ALSA's, which looks for new devices ten
        // times a second: without a device, nothing of it may keep the game awake.
        if (!open_) subsystem_.reset();
        create_channels(channel_count_);
    }

    /// Null, and logged the first time, for a clip that cannot be read.
    Mix_Chunk* load(const std::filesystem::path& clip) {
        const auto [entry, is_new] = clips_.try_emplace(clip);
        if (is_new) {
            entry->second = clip_handle(mixer_->load_wav(clip.c_str()), clip_release{mixer_.get()});
            if (!entry->second) log_warning("{}: cannot be played: {}", clip.string(), SDL_GetError());
        }
        return entry->second.get();
    }

    using clip_handle = std::unique_ptr<Mix_Chunk, clip_release>;

    const char* mixer_file_;
    std::optional<sdl_subsystem> subsystem_;
    std::unique_ptr<const mixer_library> mixer_;
    bool tried_ = false;
    bool open_ = false;
    int channel_count_ = 0;
    std::map<std::filesystem::path, clip_handle> clips_;
};

}  // namespace

std::unique_ptr<audio_output> make_sdl_audio(const char* mixer_file) {
    return std::make_unique<sdl_audio>(mixer_file);
}

}  // namespace we
