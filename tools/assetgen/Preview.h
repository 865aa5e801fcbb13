#pragma once

#include "DataFiles.h"
#include "Layouts.h"
#include "Picture.h"

#include <string>
#include <vector>

namespace assetgen {

/// Writes review pictures into `dir`: every layout over its screen's background (layout_*.png) and every
/// armature in its setup pose (armature_*.png).
void writePreviews(const std::vector<Picture>& table, const std::vector<LayoutFile>& layouts,
                   const std::vector<ArmatureFile>& armatures, const std::string& dir);

}  // namespace assetgen
