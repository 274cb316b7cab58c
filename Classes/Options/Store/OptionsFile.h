#pragma once

#include "Engine/Core/Data/KeyedArchive.h"

// An options file is named by its ".yaml" path, but is kept in a binary twin, ".bin", whenever that can be written.

/// Null when neither form can be read.
Pelma::RefPtr<Pelma::KeyedArchive> LoadOptionsFile(const Pelma::FilePath& path);
bool SaveOptionsFile(const Pelma::KeyedArchive& archive, const Pelma::FilePath& path);
void DeleteOptionsFile(const Pelma::FilePath& path);
