/*
 * Builds the list of effect file names once, on first call: the prototype files, then
 * efColorBonusScore1.xml to efColorBonusScore7.xml, then eleven fixed names; later calls return
 * the same vector.
 */
#include "fx/effect_catalog.h"

#include "fx/effect_prototypes.h"

namespace gw {

const std::vector<std::string>& GameEffectFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> all = EffectPrototypes::Files();
        for (int n = 1; n <= 7; ++n) {
            all.push_back("efColorBonusScore" + std::to_string(n) + ".xml");
        }
        for (const char* file : {"efMouseCursor.xml", "efMagicArrow.xml", "efDropFishka.xml", "efArrowPrompt.xml",
                                 "efScoreUp.xml", "efMachiKota.xml", "efKraska.xml", "efAccelerationDP.xml",
                                 "efStarFishka.xml", "efYellowDrop.xml", "efGreenDrop.xml"}) {
            all.emplace_back(file);
        }
        return all;
    }();
    return files;
}

}  // namespace gw
