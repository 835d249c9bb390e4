/*
 * Assembles a BoardGeometry from the archive files named after `base`, reading each through the
 * two local helpers that look a name up in the folder. The order of the reads matters: frag types
 * and points come before frags, frags before connects, and simple types before the piece types
 * rebuilt from them, after which the complex types, the pictures and the combinations are read.
 */
#include "game/geometry_loader.h"

#include "assets/file_folder.h"
#include "game/piece_catalog.h"

namespace gw {

namespace {

std::span<const uint8_t> Bytes(FileFolder& folder, const std::string& name) {
    return FindFileInFolder(folder, name).Bytes();
}

std::string Text(FileFolder& folder, const std::string& name) {
    return std::string(FindFileInFolder(folder, name).Text());
}

}  // namespace

BoardGeometry LoadBoardGeometry(FileFolder& folder, const std::string& base, GameHost& host) {
    BoardGeometry geo;
    const std::string typesFile = base + "_FragsTypes.dat";
    geo.fragTypes = ReadFragTypes(Bytes(folder, typesFile), typesFile);
    geo.points = ReadPoints(Bytes(folder, base + "_Points.dat"));
    const std::string fragsFile = base + "_Frags.dat";
    // ReadFrags takes the frag types and the point count, so both must already be loaded.
    geo.frags = ReadFrags(Bytes(folder, fragsFile), fragsFile, geo.fragTypes, geo.points.size());
    const std::string connectsFile = base + "_Connects.dat";
    // The connects are given the frag count, so frags must be loaded first.
    geo.connects = ReadConnects(Bytes(folder, connectsFile), connectsFile, geo.frags.size());
    const std::string simpleFile = base + "_FishkasTypes.dat";
    geo.simpleTypes = ReadSimpleTypes(Bytes(folder, simpleFile), simpleFile);
    geo.RebuildPieceTypesFromSimple();
    // The complex types are read into the geometry after the rebuild; running the rebuild later
    // would act on a geometry that already holds them.
    ReadComplexTypes(geo, Text(folder, "ComplexFishkaTypes.xml"), "ComplexFishkaTypes.xml");
    LoadPiecePictures(geo, host);
    geo.combinations = ReadCombinations(Text(folder, "FishCombinations.dat"));
    return geo;
}

}  // namespace gw
