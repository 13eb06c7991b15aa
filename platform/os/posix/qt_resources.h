// Embedded resources as Qt's byte array, for the Qt widget layer.
#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>

// Types are the folders of the embedded resources: "RCDATA", "ICON".
std::optional<QByteArray> FindResource(std::string_view type, std::string_view name);
