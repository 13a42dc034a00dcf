/*
 * Keeps named booleans and integers in memory, read once from a JSON file by the constructor.
 * `set` changes the memory and marks it as changed; `flush` writes the whole file, and only when
 * the mark is set.
 */
#include "engine/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/Arrival.h"
#include "engine/Problems.h"

namespace kiboo {
namespace {

constexpr const char* file = "settings.json";

}  // namespace

Settings::Settings(Storage& storage) : storage(storage) {
    const std::optional<std::string> text = storage.readData(file);
    if (!text) return;
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        reportProblem(std::string(file) + " is damaged: starting from the defaults");
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            // A number out of range is pinned to the nearest int: 3000000000 reads as 2147483647.
            values[key] = static_cast<int>(std::clamp<double>(value.get<double>(), INT32_MIN, INT32_MAX));
        }
    }
}

void Settings::set(const std::string& key, std::variant<bool, int> value) {
    // The capture holds the state before this call, so undoing it restores the old value, or
    // removes a key that was absent, and resets the mark.
    Arrival::ifCancelled([this, key, wasChanged = changed,
                          before = values.contains(key) ? std::optional(values.at(key)) : std::nullopt] {
        if (before) {
            values[key] = *before;
        } else {
            values.erase(key);
        }
        changed = wasChanged;
    });
    const auto [entry, isNew] = values.try_emplace(key, value);
    changed = changed || isNew || entry->second != value;
    entry->second = value;
}

void Settings::flush() {
    Arrival::whenArrived([this] { write(); });
}

void Settings::write() {
    if (!changed) return;
    auto stored = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](auto value) { stored[entry.first] = value; }, entry.second);
    // When the storage returns false the mark stays set, and the next write tries again.
    changed = !storage.writeData(file, stored.dump(2) + "\n");
}

}  // namespace kiboo
