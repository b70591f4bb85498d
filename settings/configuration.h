#pragma once
// The configuration file "Кадрис.кфг": INI text in Windows-1251, one section "Настройки",
// sixteen keys. The record is in settings_record.h, the keys in configuration_keys.h, the
// file in configuration_store.h, its place in configuration_location.h; placing the window
// by it is the viewer's (app/core/window_placement.h). Plain C++: no Qt.

#include "configuration_keys.h"
#include "configuration_location.h"
#include "configuration_store.h"
#include "settings_record.h"
