#pragma once
// The folder holding the game's assets (sprites/, fonts/, sounds/, music/,
// skeletons/, settings.json), found at run time so that an installed, packaged
// or copied game reads its own files and not the ones of the tree it was built
// in.
//
// Search order when no folder is asked for (--assets DIR):
//   1. <binary folder>/assets                  a copied or unpacked game
//   2. <binary folder>/../share/inkblade       an install under any prefix
//   (bin/ and share/)
//   3. <configured install prefix>/share/inkblade
//   4. the source tree the binary was built from
// A folder counts when it holds a sprites/ folder.
#include <stdexcept>
#include <string>
#include <vector>

namespace ink {

struct AssetFolderError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The folder of the running binary ("" if it cannot be told).
std::string runningBinaryFolder();

// The folders searched, in order, for a binary living in `binaryFolder`
// (duplicates dropped).
std::vector<std::string> assetFolderCandidates(const std::string& binaryFolder);

// `requested` when given (it must be an existing folder), else the first
// candidate that holds assets. Throws AssetFolderError naming the requested
// folder, or every folder tried.
std::string findAssetFolder(const std::string& requested = "", const std::string& binaryFolder = runningBinaryFolder());

}  // namespace ink
