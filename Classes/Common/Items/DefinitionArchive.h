#pragma once

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Data/KeyedArchive.h"

/// A definition file that is a keyed archive in YAML. A missing or broken one is logged and gives an empty archive.
inline Pelma::RefPtr<Pelma::KeyedArchive> LoadDefinitionArchive(const Pelma::FilePath& path)
{
    auto archive = Pelma::MakeRef<Pelma::KeyedArchive>();
    if (!archive->LoadFromYamlFile(path))
    {
        Pelma::Logger::Error("The definition file %s is missing or broken", path.c_str());
    }
    return archive;
}
