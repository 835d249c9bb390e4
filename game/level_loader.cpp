/*
 * Turns level and scene XML from the archive into session state. LoadLevel fetches the file text,
 * and LoadLevelText parses it, clears the current level and reads the document's sections in a
 * fixed order: root attributes, back picture and cat, picture map, music, piece weights,
 * probabilities, effects, then layers. FinishLevelLoad then loads the pictures gathered in
 * settings.pictures, frees those that only the previous level used, recomputes lights, starts
 * music and places the cat's click rectangles. On a read error the level is cleared again and the
 * previous picture list is restored before rethrowing. ReadSceneText and LoadScene build the
 * scene's ordered list of level file names.
 */
#include "game/level_loader.h"

#include <algorithm>

#include "assets/file_folder.h"
#include "core/xml_parser.h"
#include "core/xml_text.h"
#include "game/level_reset.h"
#include "game/level_sections.h"
#include "game/xml_values.h"

namespace gw {

namespace {

// This clip is given to every level effect started in this file.
const EffectClip kBoardClip{5, 30, 794, 595};

void ReadRootAttributes(GameContext& ctx, const XmlTag& root, int64_t now) {
    LevelSettings& set = ctx.session.settings;
    // Only a present attribute replaces the period and reschedules the next new piece from now.
    if (const auto period = Attr(root, "NewFishkaPeriod")) {
        set.newPiecePeriod = IntOrZero(*period);
        ctx.session.timers.nextNewPiece = now + set.newPiecePeriod;
    }
    // Defaults to 3000 when the attribute is absent.
    set.dropSectionRegeneration = Attr(root, "DropSectionRegeneration") ? AttrIntOrZero(root, "DropSectionRegeneration") : 3000;
}

void ReadBackAndCat(GameContext& ctx, const XmlTag& root) {
    LevelSettings& set = ctx.session.settings;
    if (const XmlTag* back = root.TagByName("BackPicture")) {
        set.backPicture = Trim(back->Text);
        set.backOffset = AttrIntOrZero(*back, "x");
        // Every picture a level needs goes into settings.pictures, so SwapPictures can load it.
        set.pictures.push_back(set.backPicture);
    }
    if (const XmlTag* cat = root.TagByName("CatPoint")) {
        set.catX = AttrIntOrZero(*cat, "x");
        set.catY = AttrIntOrZero(*cat, "y");
    }
}

void ReadPictureMap(LevelSettings& set, const XmlTag& map) {
    for (int i = 0; i < map.TagCount(); ++i) {
        const XmlTag& tag = *map.GetTag(i);
        if (tag.Name != "Picture") {
            continue;
        }
        // Entries keep document order, so a layer Pic's type indexes this vector.
        PictureMapEntry e{Trim(tag.Text), AttrStrictInt(tag, "dx", 0), AttrStrictInt(tag, "dy", 0)};
        set.pictures.push_back(e.picture);
        set.pictureMap.push_back(std::move(e));
    }
}

void ReadPieceWeights(GameContext& ctx, const XmlTag& weights) {
    std::vector<int>& w = ctx.session.settings.pieceWeights;
    const int types = ctx.geo.TypeCount();
    for (int i = 0; i < weights.TagCount(); ++i) {
        const XmlTag& tag = *weights.GetTag(i);
        if (tag.Name != "Fish") {
            continue;
        }
        const std::string name = Attr(tag, "Name").value_or("");
        // Weights are scaled by ten, e.g. Weight="3" stores 30.
        const int weight = StrictInt(Attr(tag, "Weight").value_or("")) * 10;
        // Star and Bomb take the two slots after the ordinary types. A negative index is ignored.
        const int index = name == "Star" ? types : name == "Bomb" ? types + 1 : ctx.geo.PieceTypeByName(name);
        if (index >= 0) {
            w[static_cast<std::size_t>(index)] = weight;
        }
    }
}

void ReadProbabilities(GameContext& ctx, const XmlTag& prob) {
    LevelSettings& set = ctx.session.settings;
    if (const XmlTag* t = prob.TagByName("FishkaWithBonus")) {
        set.pieceWithBonus = StrToFloatZero(t->Text);
    }
    if (const XmlTag* t = prob.TagByName("QuestFishkaProb")) {
        set.questPieceProb = StrToFloatZero(t->Text);
    }
    // levelNumber here still holds its value from before StartLevel assigns n. At 0, quest pieces
    // are disabled whatever the file says.
    if (ctx.session.levelNumber == 0) {
        set.questPieceProb = -1;
    }
    const XmlTag* colors = prob.TagByName("ColorWeights");
    // Without ColorWeights, only Normal has weight.
    set.colorWeights = {1, 0, 0};
    if (colors) {
        set.colorWeights = {AttrStrictInt(*colors, "Normal", 1), AttrStrictInt(*colors, "Yellow", 0),
                            AttrStrictInt(*colors, "Green", 0)};
    }
    // Without BonusWeights, every bonus weight is 0.
    set.bonusWeights = {0, 0, 0, 0};
    if (const XmlTag* bonus = prob.TagByName("BonusWeights")) {
        set.bonusWeights = {AttrStrictInt(*bonus, "Flake", 0), AttrStrictInt(*bonus, "Sun", 0),
                            AttrStrictInt(*bonus, "Water", 0), AttrStrictInt(*bonus, "Boom", 0)};
    }
}

LevelEffectEntry ReadEffectTag(const XmlTag& tag) {
    LevelEffectEntry e;
    // Visible and Scrollable default to true. Filename, x, y and Name must be present.
    e.visible = Attr(tag, "Visible") ? StrictBool(*Attr(tag, "Visible")) : true;
    e.scrollable = Attr(tag, "Scrollable") ? StrictBool(*Attr(tag, "Scrollable")) : true;
    e.period = AttrIntOrZero(tag, "Period");
    e.file = RequiredAttr(tag, "Filename");
    e.x = IntOrZero(RequiredAttr(tag, "x"));
    e.y = IntOrZero(RequiredAttr(tag, "y"));
    e.name = RequiredAttr(tag, "Name");
    return e;
}

std::vector<std::string> StartLevelEffect(GameContext& ctx, const LevelEffectEntry& item) {
    EffectRequest r;
    r.name = item.name;
    r.file = item.file;
    r.x = item.x;
    r.y = item.y;
    r.clip = kBoardClip;
    r.lowerList = true;
    r.active = item.visible;
    r.scrollWithMap = item.scrollable;
    r.repeatPause = item.period;
    return ctx.host.StartEffect(r);
}

void ReadLevelEffects(GameContext& ctx, const XmlTag& effects, const std::string& fileName, int64_t now) {
    LevelSettings& set = ctx.session.settings;
    // The effects start first, and the pictures they use join the level's list so they get loaded.
    const std::vector<std::string> pictures = StartLevelEffects(ctx, effects, fileName);
    set.pictures.insert(set.pictures.end(), pictures.begin(), pictures.end());
    for (int i = 0; i < effects.TagCount(); ++i) {
        const XmlTag& tag = *effects.GetTag(i);
        if (tag.Name == "SoundEffect") {
            ctx.host.AddTimedSound(Attr(tag, "Name").value_or(""), now, AttrIntOrZero(tag, "Period"),
                                   AttrIntOrZero(tag, "WorkPeriod"), AttrIntOrZero(tag, "PausePeriod"));
        }
    }
}

void ReadLevelDocument(GameContext& ctx, const XmlTag& root, const std::string& fileName, int64_t now) {
    ReadRootAttributes(ctx, root, now);
    ReadBackAndCat(ctx, root);
    GuardSection("PictureMap tag error!", [&] {
        if (const XmlTag* map = root.TagByName("PictureMap")) {
            ReadPictureMap(ctx.session.settings, *map);
        }
    });
    if (const auto music = Attr(root, "PlayMusic")) {
        ctx.session.settings.music = *music;
    }
    GuardSection("FishkaWeights tag error!", [&] {
        if (const XmlTag* weights = root.TagByName("FishkaWeights")) {
            ReadPieceWeights(ctx, *weights);
        }
    });
    GuardSection("Probabilities tag error!", [&] {
        if (const XmlTag* prob = root.TagByName("Probabilities")) {
            ReadProbabilities(ctx, *prob);
        }
    });
    if (const XmlTag* effects = root.TagByName("LevelEffects")) {
        GuardSection("LevelEffects tag error!", [&] { ReadLevelEffects(ctx, *effects, fileName, now); });
    }
    if (const XmlTag* layers = root.TagByName("Layers")) {
        ReadLayers(ctx, *layers, fileName);
    }
}

bool EndsWithPng(const std::string& name) {
    if (name.size() < 3) {
        return false;
    }
    std::string tail = name.substr(name.size() - 3);
    // c | 0x20 lowercases ASCII letters, so the check ignores case, e.g. "PNG" becomes "png".
    std::transform(tail.begin(), tail.end(), tail.begin(), [](char c) { return static_cast<char>(c | 0x20); });
    return tail == "png";
}

// Loads what the new level needs and frees what only the previous level needed.
void SwapPictures(GameContext& ctx, std::vector<std::string> previous) {
    const std::vector<std::string>& pictures = ctx.session.settings.pictures;
    const std::size_t count = pictures.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = pictures[i];
        // Pictures the new level also uses are removed from previous, leaving only those unique to
        // the old level to be freed.
        std::erase(previous, name);
        if (!ctx.host.HasPicture(name)) {
            ctx.host.LoadPicture(name, EndsWithPng(name));
        }
        // A level with one picture would divide by zero here; it simply shows a full bar.
        const std::size_t position = count > 1 ? i * 100 / (count - 1) : 100;
        // This is the progress bar percentage over the list, e.g. 5 pictures give 0, 25, 50, 75,
        // 100.
        ctx.host.SetProperty("WLoadLevel_PBLoadLevel", "Position", std::to_string(position));
    }
    for (const std::string& name : previous) {
        // Resident pictures are kept even when the new level no longer uses them.
        if (!ctx.host.IsResidentPicture(name)) {
            ctx.host.FreePicture(name);
        }
    }
}

void PlaceCat(GameSession& s) {
    // The cat is shifted into view coordinates by the background offset. For example, catX 600,
    // backOffset 200 and catY 300 give a body rect from (350,250) to (450,400).
    const int cx = s.settings.catX - s.settings.backOffset;
    const int cy = s.settings.catY;
    s.catBodyRect = ClickRect{cx - 50, cy - 50, cx + 50, cy + 100};
    s.catBubbleRect = ClickRect{cx + 20, cy - 100, cx + 105, cy - 10};
}

void FinishLevelLoad(GameContext& ctx, std::vector<std::string> previousPictures, int64_t now) {
    SwapPictures(ctx, std::move(previousPictures));
    ctx.hooks.Cat().LoadCatSurfaces();
    for (int li = 0; li < static_cast<int>(ctx.session.layers.size()); ++li) {
        ctx.hooks.Board().RecomputeLights(li);
    }
    // A game whose levels name no music yet keeps the music that plays.
    if (!ctx.session.settings.music.empty()) {
        ctx.host.PlayMusic(ctx.session.settings.music, 1000, 1000, 0);
    }
    ctx.hooks.Board().ReopenArchive();
    PlaceCat(ctx.session);
    ctx.session.timers.lastAction = now + 2000;
}

}  // namespace

std::vector<std::string> StartLevelEffects(GameContext& ctx, const XmlTag& effects, const std::string& fileName) {
    std::vector<std::string> pictures;
    for (int i = 0; i < effects.TagCount(); ++i) {
        const XmlTag& tag = *effects.GetTag(i);
        if (tag.Name != "Effect") {
            continue;
        }
        // Each Effect tag is guarded on its own. Its pictures and its settings entry are added
        // only after the effect has started.
        GuardSection("Error in LevelEffects tag in " + fileName, [&] {
            const LevelEffectEntry item = ReadEffectTag(tag);
            const auto used = StartLevelEffect(ctx, item);
            pictures.insert(pictures.end(), used.begin(), used.end());
            ctx.session.settings.effects.push_back(item);
        });
    }
    return pictures;
}

bool LoadLevelText(GameContext& ctx, const std::string& fileName, const std::optional<std::string>& text,
                   int64_t now) {
    // nullopt means there is no file: nothing is cleared and the call still returns true.
    if (!text) {
        return true;
    }
    XmlParser doc;
    doc.LoadFromText(*text);
    const XmlTag* root = doc.GetTag(0);
    if (root == nullptr) {
        throw GameError(fileName + "XML file does not has tags!");
    }
    // The list is taken before ClearLevel, so the old names survive for SwapPictures and for
    // restoring on error.
    std::vector<std::string> previousPictures = std::move(ctx.session.settings.pictures);
    ClearLevel(ctx, now);
    // The list is cleared explicitly because a moved-from vector is valid but has unspecified
    // contents.
    ctx.session.settings.pictures.clear();
    // A root with any other name leaves the cleared level empty, and FinishLevelLoad still runs.
    if (root->Name == "Tidecraft_Level") {
        try {
            ReadLevelDocument(ctx, *root, fileName, now);
        } catch (...) {
            // Never leave a half-read board behind: the caller reports the error on an empty level.
            ClearLevel(ctx, now);
            ctx.session.settings.pictures = std::move(previousPictures);
            throw;
        }
    }
    FinishLevelLoad(ctx, std::move(previousPictures), now);
    return true;
}

bool LoadLevel(GameContext& ctx, FileFolder& folder, const std::string& fileName, int64_t now) {
    std::optional<std::string> text;
    // Presence is checked first, so a missing file becomes nullopt and FindFileInFolder is never
    // asked for it.
    if (folder.IndexOf(fileName) >= 0) {
        text = std::string(FindFileInFolder(folder, fileName).Text());
    }
    return LoadLevelText(ctx, fileName, text, now);
}

std::vector<std::string> ReadSceneText(const std::string& text) {
    XmlParser doc;
    doc.LoadFromText(text);
    std::vector<std::string> levels;
    const XmlTag* root = doc.GetTag(0);
    // Level tags are collected only under a Tidecraft_Scene root that has a Levels child. Any
    // other document gives an empty list.
    const XmlTag* list = root != nullptr && root->Name == "Tidecraft_Scene" ? root->TagByName("Levels") : nullptr;
    for (int i = 0; list != nullptr && i < list->TagCount(); ++i) {
        const XmlTag& tag = *list->GetTag(i);
        if (tag.Name == "Level") {
            levels.push_back(Attr(tag, "Name").value_or(""));
        }
    }
    return levels;
}

void LoadScene(GameSession& s, FileFolder& folder, int sceneNumber) {
    // A positive developerScene overrides the requested number; e.g. developerScene 0 with
    // sceneNumber 3 reads "Scene3.xml".
    const int fileNumber = s.developerScene > 0 ? s.developerScene : sceneNumber;
    const std::string name = "Scene" + std::to_string(fileNumber) + ".xml";
    s.sceneLevels = ReadSceneText(std::string(FindFileInFolder(folder, name).Text()));
}

}  // namespace gw
