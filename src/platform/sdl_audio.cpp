#include "platform/sdl_audio.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>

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

const mixer_library& mixer() {
    static const mixer_library library("libSDL2_mixer-2.0.so.0");
    return library;
}

void free_clip(Mix_Chunk* clip) {
    mixer().free_chunk(clip);
}

class sdl_audio final : public audio_output {
public:
    ~sdl_audio() override {
        clips_.clear();
        if (open_) mixer().close_audio();
    }

    void prepare() override {
        if (!subsystem_) open_device();
    }

    void create_channels(int count) override {
        channel_count_ = count;
        if (open_) mixer().allocate_channels(count);
    }

    bool is_playing(int channel) const override {
        return open_ && channel >= 0 && channel < channel_count_ && mixer().playing(channel) != 0;
    }

    void play(int channel, const std::filesystem::path& clip) override {
        prepare();
        if (!open_ || channel < 0 || channel >= channel_count_) return;
        if (Mix_Chunk* samples = load(clip)) mixer().play_channel(channel, samples, 0);
    }

private:
    void open_device() {
        open_ = subsystem_.emplace(SDL_INIT_AUDIO).started() &&
                mixer().open_audio(samples_per_second, MIX_DEFAULT_FORMAT, stereo, samples_per_buffer) == 0;
        if (!open_) log_warning("there is no sound: {}", SDL_GetError());
        create_channels(channel_count_);
    }

    /// Null, and logged the first time, for a clip that cannot be read.
    Mix_Chunk* load(const std::filesystem::path& clip) {
        const auto [entry, is_new] = clips_.try_emplace(clip);
        if (is_new) {
            entry->second.reset(mixer().load_wav(clip.c_str()));
            if (!entry->second) log_warning("{}: cannot be played: {}", clip.string(), SDL_GetError());
        }
        return entry->second.get();
    }

    std::optional<sdl_subsystem> subsystem_;
    bool open_ = false;
    int channel_count_ = 0;
    std::map<std::filesystem::path, handle<Mix_Chunk, free_clip>> clips_;
};

}  // namespace

std::unique_ptr<audio_output> make_sdl_audio() {
    return std::make_unique<sdl_audio>();
}

}  // namespace we
