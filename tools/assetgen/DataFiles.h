#pragma once

#include "Layouts.h"

#include <string>
#include <vector>

namespace assetgen {

/// A generated armature file with the names a test can check.
struct ArmatureFile {
    std::string path;
    std::string text;
    std::string armature;
    std::vector<std::string> bones;
    std::vector<std::string> movements;
    std::vector<std::string> pictures;
};

/// The logo, the three characters and the party opening (docs/formats.md, section 2).
std::vector<ArmatureFile> armatureFiles(const PictureSizes& sizes);

/// A generated particle file and the texture it names (relative to the asset root).
struct ParticleFile {
    std::string path;
    std::string text;
    std::string texture;
    double duration = -1.0;
};

/// Every particle system the game names (docs/formats.md, section 3).
std::vector<ParticleFile> particleFiles();

/// A sound to synthesise: its path and a recipe.
struct SoundFile {
    std::string path;
    std::vector<unsigned char> mp3;
    double seconds = 0.0;
};

/// Every effect and music file, encoded as mono MP3. Runs the encoders on `threads` workers.
std::vector<SoundFile> soundFiles(unsigned threads);

}  // namespace assetgen
