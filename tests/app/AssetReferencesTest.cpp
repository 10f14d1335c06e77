/*
 * Checks the source tree against the assets folder without running the game. One test collects the
 * quoted asset names from the C++ sources and looks each up among the shipped files, another
 * compares the image manifest with the PNG files, and the last takes the texture name out of each
 * particle file. The asset folders are listed without their subfolders, so a file placed deeper
 * counts as not shipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/FontAliases.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QM_SOURCE_DIR;
const fs::path kAssets = kSource / "assets";

// Every asset file name written in the game's code: string literals ending in an asset
// extension, from app/, games/, economy/ and services/.
std::set<std::string> namesInCode() {
    std::set<std::string> names;
    // The quoted text must be a bare file name: the character class has no slash, so
    // "images/a.png" is not collected. Group 1 is the name without its quotes.
    const std::regex literal(R"re("([A-Za-z0-9_%\- .]+\.(png|mp3|plist|ttf))")re");
    for (const char* dir : {"app", "games", "economy", "services"}) {
        if (!fs::exists(kSource / dir)) continue;
        for (const auto& file : fs::recursive_directory_iterator(kSource / dir)) {
            auto ext = file.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), literal), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
    return names;
}

std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> out;
    // directory_iterator's constructor throws for a missing folder; with an empty set the tests
    // can report the names that were not found.
    if (!fs::exists(dir)) return out;
    for (const auto& f : fs::directory_iterator(dir)) out.insert(f.path().filename().string());
    return out;
}

// A name with printf-style fields ("level_clear_ani%d.png", "%c.png") as a pattern.
std::regex patternOf(const std::string& name) {
    std::string re;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // The character after % is consumed with it and picks the pattern, so
        // "level_clear_ani%d.png" becomes "level_clear_ani[0-9]+\.png" and matches
        // level_clear_ani12.png. A % at the very end has no such character and stays a plain one.
        if (c == '%' && i + 1 < name.size()) {
            char f = name[++i];
            re += f == 'd' ? "[0-9]+" : f == 'c' ? "[A-Za-z]" : ".*";
        } else if (std::string(".+()[]{}^$|\\?*").find(c) != std::string::npos) {
            // Unescaped, the dot in ".png" would match any character.
            re += '\\';
            re += c;
        } else {
            re += c;
        }
    }
    return std::regex(re);
}

TEST(AssetReferencesTest, EveryAssetTheCodeNamesIsShipped) {
    std::set<std::string> shipped;
    for (const char* dir : {"images", "sounds", "particles", "data", "fonts"})
        shipped.merge(filesIn(kAssets / dir));
    for (std::string name : namesInCode()) {
        // Code may name a font by its alias, so the lookup uses the file behind it; name is a copy
        // and can be replaced.
        for (const auto& alias : qm::kFontAliases) {
            if (name == alias.name) name = fs::path(alias.file).filename().string();
        }
        if (name.find('%') == std::string::npos) {
            EXPECT_TRUE(shipped.count(name)) << name << " is named in the code but not in assets/";
            continue;
        }
        std::regex pattern = patternOf(name);
        // regex_match has to cover the whole file name: "%c.png" is met by a.png but not by
        // game_a.png.
        bool any = std::any_of(shipped.begin(), shipped.end(),
                               [&](const std::string& f) { return std::regex_match(f, pattern); });
        EXPECT_TRUE(any) << "no file in assets/ matches the pattern " << name;
    }
}

TEST(AssetReferencesTest, TheImageManifestListsExactlyTheShippedImages) {
    std::ifstream manifest(kAssets / "images" / "MANIFEST.txt");
    ASSERT_TRUE(manifest) << "assets/images/MANIFEST.txt is missing";
    std::set<std::string> listed;
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Without a space find() returns npos, and substr() then takes the whole line.
        std::string name = line.substr(0, line.find(' '));
        listed.insert(name);
    }
    std::set<std::string> pngs;
    for (const auto& f : filesIn(kAssets / "images"))
        if (f.size() > 4 && f.substr(f.size() - 4) == ".png") pngs.insert(f);
    // Equal sets rule out both an entry without a file and a file without an entry.
    EXPECT_EQ(listed, pngs);
}

TEST(AssetReferencesTest, EveryParticleEffectsTextureIsShipped) {
    const std::regex texture(R"(<key>texture</key>\s*<string>([^<]+)</string>)");
    std::set<std::string> images = filesIn(kAssets / "images");
    for (const auto& f : filesIn(kAssets / "particles")) {
        if (f.find(".plist") == std::string::npos) continue;
        std::ifstream in(kAssets / "particles" / f);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        std::smatch m;
        // Ends the test on a failed search, since m then has no group 1 to look up.
        ASSERT_TRUE(std::regex_search(s, m, texture)) << f << " names no texture";
        EXPECT_TRUE(images.count(m[1])) << f << " uses " << m[1] << ", which is not shipped";
    }
}

}  // namespace
