#pragma once

#include <map>
#include <variant>

#include "engine/Devices.h"

namespace kiboo {

/// Values that outlive the run. They are written by `flush`, which a pause and a normal exit also call.
class Settings {
public:
    explicit Settings(Storage& storage);

    /// A key that is absent, or of the other type, reads false or 0.
    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    void set(const std::string& key, std::variant<bool, int> value);
    /// While a scene is built for a swap, the file is written when the scene arrives.
    void flush();

private:
    void write();

    template <class T>
    T get(const std::string& key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    Storage& storage;
    std::map<std::string, std::variant<bool, int>> values;
    bool changed = false;
};

}  // namespace kiboo
