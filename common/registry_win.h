#pragma once
// String values of the Windows registry. Keys are opened with full access, so
// the machine-wide hive changes only for an administrator; every error is
// swallowed and shows only in the result.

#include <windows.h>

#include <optional>
#include <string>

// The text of the string value `name` of the open `key`; nothing when absent.
std::optional<std::string> registry_string_of(HKEY key, const std::string& name);

// Deletes value `name` of `key` when the key opens and holds it, returning
// whether that worked; true otherwise.
bool delete_registry_value(HKEY root, const std::string& key, const std::string& name);

// The text of value `name` of `key`; empty when the key or the value is missing.
std::string read_registry_string(HKEY root, const std::string& key, const std::string& name);

// Writes `data` as string value `name`, the key created when missing. True
// also when the key cannot be opened (nothing is then written); false when
// the write itself failed.
bool write_registry_string(HKEY root, const std::string& key, const std::string& name, const std::string& data);
