/*
 * Builds all services in one initializer list and then passes the settings' switches to the
 * context. Members are initialized in the order of their declaration in the header, whatever the
 * order here, so a service may use only those declared above it. Moving a member there can hand a
 * constructor an object that does not exist yet.
 */
#include "services/game_services.h"

namespace we {
namespace {

// Lets the store be emptied inside the initializer list, before the language, keys and wallet read
// from it.
preference_store& emptied_if(bool wanted, preference_store& store) {
    if (wanted) store.delete_all();
    return store;
}

}  // namespace

game_services::game_services(navigation_context& context, node root, we::settings options,
                             const std::filesystem::path& assets, const std::filesystem::path& data, std::uint64_t seed,
                             preference_store& store, audio_output& audio, http_client& http, we::device& device,
                             outside_services replacements)
    : context(context),
      settings(std::move(options)),
      store(emptied_if(settings.prefs_delete, store)),
      device(device),
      random(seed),
      levels(assets),
      catalogues(load_catalogues(assets)),
      outside(with_defaults(std::move(replacements), settings, data, http, device, sheets)),
      analytics(*outside.analytics),
      remote(settings.remote),
      language(assets, store, settings.language),
      keys(store, language.language(), context, remote, settings.version_code),
      wallet(keys, language, settings.delete_prefs),
      sound(audio, keys, settings, assets),
      leaderboards(*outside.leaderboards, settings.leaderboards),
      clock(*outside.world_time, device),
      daily(catalogues.daily, language.language(), keys, levels),
      notices(store, context),
      links(device, settings.store),
      flights(*this, root),
      pass(*this),
      ads(*this, root, *outside.video_ads),
      mobile_ads(*this, root, *outside.mobile_ads),
      themes(*this),
      rating(*this) {
    // Keys depend on these: progress() puts the game type into their texts, and pack_reward
    // chooses its key by all_packs_unlocked.
    context.game_type = settings.game_type;
    context.only_word_equation = settings.only_word_equation;
    context.all_packs_unlocked = settings.all_packs_unlocked;
    restore_and_fetch(remote, store, *outside.remote_config);
}

game_services::~game_services() = default;

}  // namespace we
