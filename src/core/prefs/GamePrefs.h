#pragma once

#include "core/codec/Encodable.h"
#include "core/prefs/PrefsParameter.h"
#include "core/time/DateTime.h"

#include <memory>

namespace Quorvel::Core {

/// Typed access to what belongs to the device rather than to the save: switches, "new" badges, caches.
class GamePrefs
{
public:
    static void SetInt(const PrefsParameter& key, int value);
    static int GetInt(const PrefsParameter& key, int fallback = 0);
    static void SetFloat(const PrefsParameter& key, float value);
    static float GetFloat(const PrefsParameter& key, float fallback = 0);
    static void SetString(const PrefsParameter& key, std::string value);
    static std::string GetString(const PrefsParameter& key, std::string fallback = {});
    static void SetBool(const PrefsParameter& key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(const PrefsParameter& key) { return GetInt(key) != 0; }

    /// To the second.
    static void SetDateTime(const PrefsParameter& key, DateTime value);
    /// MinDateTime when there is none.
    static DateTime GetDateTime(const PrefsParameter& key);

    static void SetObject(const PrefsParameter& key, const IEncodable& value);
    /// Throws as the decoder does when the stored text is damaged.
    template <class T>
    static std::shared_ptr<T> GetObject(const PrefsParameter& key, std::shared_ptr<T> fallback = nullptr)
    {
        auto record = std::make_shared<T>();
        return TryDecode(key, *record) ? record : fallback;
    }

    static bool HasKey(const PrefsParameter& key);
    static void Delete(const PrefsParameter& key) { Delete(key.ToString()); }
    static void Delete(const std::string& key);
    static void DeleteAll();

private:
    static bool TryDecode(const PrefsParameter& key, IDecodable& record);
};

} // namespace Quorvel::Core
