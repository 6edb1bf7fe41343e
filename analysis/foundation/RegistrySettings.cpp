#include "RegistrySettings.h"

SettingsGlobals& Settings() {
    static SettingsGlobals globals;
    return globals;
}

void ResetSettings() {
    Settings() = SettingsGlobals{};
}
