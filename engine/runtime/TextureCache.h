#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace qe {

// Image files by name, loaded once. A missing or unreadable image, or one over
// kMaxImageFileSide, gives nullptr and one log line naming the file (once per name).
//
// With a host decoder installed, a file starts decoding in the background as soon as it
// is asked for, which is when a screen is built, so its first frame finds the pixels
// ready. The cache holds at most a budget of pixel bytes (4 a pixel) in images nobody else
// holds: beyond it the least recently asked-for of those go first, when an image is added
// and when a scene is replaced. An image a node holds is never dropped.
class TextureCache {
  public:
    // Decoded bytes (4 per pixel) the cache keeps: every screen of one visit fits, so a
    // second visit decodes nothing again. Images held by nodes beyond it stay, and the
    // first time they alone go over it one log line says so.
    static constexpr size_t kBudgetBytes = size_t{48} << 20;

    static TextureCache& getInstance();

    TexturePtr addImage(const std::string& name);
    // Starts decoding `name` ahead of the screen that will draw it, when it fits in the
    // budget as it is: nothing without a host decoder, nor for a name that is not an image
    // (silently: the table is a guess).
    void prefetch(const std::string& name);
    // Drops every texture nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Drops textures nobody else holds, least recently used first, down to the budget.
    void trimToBudget();
    void setBudgetBytes(size_t bytes);
    size_t budgetBytes() const { return budget_; }
    // Pixel bytes of every cached image, held or not.
    size_t bytes() const { return bytes_; }
    // The most bytes() has been since the last removeAllTextures.
    size_t peakBytes() const { return peak_; }
    size_t size() const { return textures_.size(); }

  private:
    struct Entry {
        TexturePtr texture;
        std::list<std::string>::iterator recent;
    };
    void erase(std::unordered_map<std::string, Entry>::iterator it);
    // The cached texture, or the file's loaded anew; nullptr when missing or unfit, with
    // why in `problem` when given.
    TexturePtr load(const std::string& name, std::string& path, int& width, int& height,
                    std::string* problem);

    std::unordered_map<std::string, Entry> textures_;
    std::list<std::string> recent_;  // most recently asked-for first
    std::unordered_map<std::string, bool> reportedMissing_;
    size_t bytes_ = 0;
    size_t peak_ = 0;
    size_t budget_ = kBudgetBytes;
    bool overBudgetLogged_ = false;
};

}  // namespace qe
