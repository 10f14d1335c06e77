/*
 * Builds level grids from definitions and checks how one progress number becomes tile states, tap
 * callbacks, scroll positions and number labels. Tiles below the progress are done, the tile at it
 * is current and later ones are locked. Most tests write the progress to the user store before
 * building the grid, while others supply it through a function. Taps arrive through real touch
 * events or through tapAt, and the fixture records which tile index each callback received.
 */
#include "kit/LevelGrid.h"

#include <string>
#include <vector>

#include "engine/device/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ui/Button.h"
#include "engine/nodes/ui/ScrollView.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

constexpr const char* kKey = "testGridProgress";
constexpr const char* kDoneImage = "ws_lvl_btn_2.png";
constexpr const char* kCurrentImage = "ws_lvl_btn_1.png";
constexpr const char* kLockedImage = "ws_lvl_btn_lock.png";
constexpr qe::Color3B kDoneColour{6, 121, 253};
constexpr qe::Color3B kCurrentColour{223, 11, 255};
constexpr qe::Color3B kLockedColour{98, 85, 55};

// Twelve tiles in rows of three inside a 400-unit view centred at (384, 300): at the top of
// the range rows 0 and 1 are in view (tiles 0 … 5), rows 2 and 3 below it.
class LevelGridTest : public GameTest {
  protected:
    // Tile i sits at x = 144 + 240 * (i % 3) and y = 820 - 200 * (i / 3), so tile 4 is at (384,
    // 620). Progress comes from the store under kKey, so tests can choose it without touching the
    // definition.
    LevelGridDef scrollingDef() {
        LevelGridDef def = defaultLevelGridDef();
        def.tiles = 12;
        def.columns = 3;
        def.firstTile = {144, 820};
        def.spacing = {240, -200};
        def.done = {kDoneImage, kDoneColour};
        def.current = {kCurrentImage, kCurrentColour};
        def.locked = {kLockedImage, kLockedColour, false};
        def.button = TileButton{kCurrentImage, {1, 1}, 0};
        LevelGridScroll scroll;
        scroll.centre = {384, 300};
        scroll.viewSize = {768, 400};
        scroll.innerHeightInTiles = 6;
        def.scroll = scroll;
        def.progress = progressFromStore(kKey);
        // Both callbacks append to the fixture's vectors through this, so the vectors keep the
        // order of taps and carry over from one grid to the next until a test clears them.
        def.onTap = [this](int index) { taps.push_back(index); };
        def.onLockedTap = [this](int index) { lockedTaps.push_back(index); };
        return def;
    }
    // The grid is put on a layer of a running scene, since taps, pulses and scrolling all depend
    // on the scene receiving events and time. The scene owns the grid; the returned pointer is
    // only borrowed.
    LevelGrid* show(LevelGridDef def) {
        qe::Scene* scene = qe::Scene::create();
        qe::Layer* layer = qe::Layer::create();
        scene->addChild(layer);
        LevelGrid* grid = LevelGrid::create(std::move(def));
        layer->addChild(grid);
        run(scene);
        return grid;
    }
    // The progress is stored before the grid is built, so the first states it shows already follow
    // that value.
    LevelGrid* showAt(int progress) {
        qe::UserDefault::getInstance().setIntegerForKey(kKey, progress);
        return show(scrollingDef());
    }
    // Finds the first label among the face's direct children, or nullptr when there is none. A
    // label nested deeper is not found, and with several labels the order of the children decides.
    static qe::Label* numberOf(const qe::Sprite* face) {
        for (qe::Node* child : face->getChildren())
            if (auto* label = dynamic_cast<qe::Label*>(child)) return label;
        return nullptr;
    }

    std::vector<int> taps, lockedTaps;
};

TEST_F(LevelGridTest, TheStoreValueOpensEveryTileUpToTheNextLevel) {
    struct Case {
        int stored;
        // One letter per tile, so each string must be as long as the grid has tiles. For a stored
        // 4, tiles 0 to 3 are D, tile 4 is C and 5 to 11 are L, which makes five open tiles.
        const char* states;  // per tile: done, current (next), locked
    };
    // The edges of the range: 11 leaves the last tile current, 12 and 40 leave no current tile
    // because all are done, and -3 locks even tile 0.
    const Case cases[] = {
        {0, "CLLLLLLLLLLL"},  {4, "DDDDCLLLLLLL"},  {11, "DDDDDDDDDDDC"},
        {12, "DDDDDDDDDDDD"}, {40, "DDDDDDDDDDDD"}, {-3, "LLLLLLLLLLLL"},
    };
    for (const Case& c : cases) {
        LevelGrid* grid = showAt(c.stored);
        int open = 0;
        for (int i = 0; i < grid->tileCount(); ++i) {
            const char want = c.states[i];
            const qe::Sprite* face = grid->face(i);
            const qe::Label* number = numberOf(face);
            // Counts the done and current letters, so openCount is checked against the same string
            // as the single tiles.
            open += want != 'L';
            EXPECT_EQ(grid->isOpen(i), want != 'L') << c.stored << ", tile " << i;
            EXPECT_EQ(face->getImageName(), want == 'D'   ? kDoneImage
                                            : want == 'C' ? kCurrentImage
                                                          : kLockedImage)
                << c.stored << ", tile " << i;
            const qe::Color3B colour = want == 'D'   ? kDoneColour
                                       : want == 'C' ? kCurrentColour
                                                     : kLockedColour;
            EXPECT_EQ(number->getColor(), colour) << c.stored << ", tile " << i;
            // A locked tile still has its label, scaled to 0 rather than left out, which is why
            // numberOf can be used on it above.
            EXPECT_FLOAT_EQ(number->getScale(), want == 'L' ? 0 : 1) << c.stored << ", tile " << i;
        }
        EXPECT_EQ(grid->openCount(), open) << c.stored;
    }
    qe::UserDefault::getInstance().setIntegerForKey(kKey, 0);
    EXPECT_EQ(show(scrollingDef())->openCount(), 1) << "an unwritten key reads 0";
}

TEST_F(LevelGridTest, OnlyAnOpenIdleTileCallsTheTapRuleWithItsIndex) {
    LevelGrid* grid = showAt(4);
    struct Case {
        int tile;
        std::vector<int> taps, lockedTaps;
    };
    // The expected lists are cumulative, because nothing is cleared between the cases. The tap on
    // tile 5 must leave the open list at 0 and 4 and add only to the locked list.
    const Case cases[] = {
        {0, {0}, {}},
        {4, {0, 4}, {}},
        {5, {0, 4}, {5}},
    };
    for (const Case& c : cases) {
        tapNode(grid->face(c.tile));
        EXPECT_EQ(taps, c.taps) << "tile " << c.tile;
        EXPECT_EQ(lockedTaps, c.lockedTaps) << "tile " << c.tile;
    }
    taps.clear();
    // Tile 2 is open at progress 4, so the refused tap below can only come from the pulse being
    // under way.
    grid->pulseChosen(2);
    tapNode(grid->face(2));
    EXPECT_TRUE(taps.empty()) << "a chosen tile waits for its pulse and hold to end";
    // Covers the two 0.2 s halves of the pulse and the 1 s hold, 1.4 s in all, after which the
    // same tile has to answer again.
    advance(0.2f + 0.2f + 1.0f);
    tapNode(grid->face(2));
    EXPECT_EQ(taps, std::vector<int>{2});
}

TEST_F(LevelGridTest, ADragThatScrollsTheViewIsNoTap) {
    struct Case {
        float moveBy;
        bool taps;
    };
    // Ten units is the scroll view's threshold.
    for (const Case c : {Case{6, true}, Case{40, false}}) {
        // A new grid for each case starts with its view unscrolled, so the percentage checked
        // below comes from this drag alone.
        LevelGrid* grid = showAt(4);
        taps.clear();
        const qe::Rect box = grid->face(1)->getWorldBoundingBox();
        const qe::Vec2 at{box.midX(), box.midY()};
        down(at.x, at.y);
        move(at.x, at.y + c.moveBy);
        // The finger is lifted where it went down, so it ends on the tile in both cases. Only the
        // distance moved in between, 6 or 40 units, tells a tap from a drag.
        up(at.x, at.y);
        EXPECT_EQ(taps.size(), c.taps ? 1u : 0u) << "moved " << c.moveBy;
        EXPECT_EQ(grid->scrollView()->getScrolledPercentVertical() != 0, !c.taps)
            << "moved " << c.moveBy;
    }
}

TEST_F(LevelGridTest, TheViewJumpsByTheStartRuleThenSettles) {
    LevelGridDef def = scrollingDef();
    // Gives a different jump and settle position for each progress. At 6 the view starts at 60
    // percent and later settles at 30, so mixing up the two values would show.
    def.scroll->start = [](int progress) {
        return ScrollStart{10.0f * static_cast<float>(progress),
                           5.0f * static_cast<float>(progress)};
    };
    def.scroll->settleDelay = 1.0f;
    def.scroll->settleSeconds = 0.5f;
    qe::UserDefault::getInstance().setIntegerForKey(kKey, 6);
    LevelGrid* grid = show(std::move(def));
    qe::ui::ScrollView* view = grid->scrollView();
    // The inner height is measured in button heights, not in rows: the definition asks for 6
    // although twelve tiles in threes fill only four rows.
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height,
                    6 * grid->button(0)->getContentSize().height);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 60, 0.01f);
    // Still 0.1 s short of the settle delay, so the view must not have moved yet.
    advance(0.9f);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 60, 0.01f);
    // Brings the total to 1.6 s, past the 1 s delay and the 0.5 s scroll with 0.1 s to spare.
    advance(0.1f + 0.5f + 0.1f);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 30, 0.01f);
}

TEST_F(LevelGridTest, TilesFillRowsFromTheTopLeftAndLongNumbersAreSmaller) {
    LevelGridDef def = defaultLevelGridDef();
    def.tiles = 120;
    def.columns = 4;
    def.firstTile = {111, 3020};
    def.spacing = {183, -179};
    def.numberFormat = "L%d";
    def.numberSize = 65;
    def.threeDigitNumberSize = 58;
    def.progress = [] { return 0; };
    LevelGrid* grid = show(std::move(def));
    struct Case {
        int tile;
        qe::Vec2 at;
        const char* text;
        float size;
    };
    // Positions follow from row and column: tile 99 is in row 24, column 3, so x = 111 + 3 * 183 =
    // 660. The smaller size goes by the number shown, not the index: tile 98 reads L99 and keeps
    // 65, tile 99 reads L100 and gets 58.
    const Case cases[] = {
        {0, {111, 3020}, "L1", 65},
        {3, {660, 3020}, "L4", 65},
        {4, {111, 2841}, "L5", 65},
        {98, {477, 3020 - 179 * 24}, "L99", 65},
        {99, {660, 3020 - 179 * 24}, "L100", 58},
        {119, {660, 3020 - 179 * 29}, "L120", 58},
    };
    for (const Case& c : cases) {
        const qe::Sprite* face = grid->face(c.tile);
        EXPECT_EQ(face->getPosition(), c.at) << "tile " << c.tile;
        EXPECT_EQ(numberOf(face)->getString(), c.text) << "tile " << c.tile;
        EXPECT_FLOAT_EQ(numberOf(face)->getFontSize(), c.size) << "tile " << c.tile;
    }
}

TEST_F(LevelGridTest, AGridWithoutButtonsIsTappedByItsOwnersTouchDown) {
    LevelGridDef def = defaultLevelGridDef();
    def.tiles = 6;
    def.columns = 3;
    def.firstTile = {144, 800};
    def.spacing = {240, -190};
    def.progress = [] { return 2; };
    def.onTap = [this](int index) { taps.push_back(index); };
    def.onLockedTap = [this](int index) { lockedTaps.push_back(index); };
    LevelGrid* grid = show(std::move(def));
    // At progress 2, tile 1 is done, tile 2 is current and tile 3 is locked, so this reaches all
    // three states. No scroll view is set up here, so a face's position can be passed on as it is.
    for (int tile : {1, 2, 3}) grid->tapAt(grid->face(tile)->getPosition());
    // Halfway between the centres at x 144 and 384. It must count neither as an open nor as a
    // locked tap.
    grid->tapAt({144 + 120, 800});  // between two tiles
    EXPECT_EQ(taps, (std::vector<int>{1, 2}));
    EXPECT_EQ(lockedTaps, std::vector<int>{3});
}

TEST_F(LevelGridTest, TheDecorateHookDressesEveryFaceByItsStateAndAnEmptyFormatDrawsNoNumber) {
    qe::UserDefault::getInstance().setIntegerForKey(kKey, 4);
    LevelGridDef def = scrollingDef();
    def.numberFormat.clear();
    std::vector<std::pair<int, TileState>> dressed;
    // The hook captures the local vector by reference, so it must not be called after this test
    // returns.
    def.decorate = [&](qe::Sprite* face, int index, TileState state) {
        dressed.emplace_back(index, state);
        face->addChild(
            qe::Label::createWithTTF("own " + std::to_string(index), "calibrib.ttf", 20));
    };
    LevelGrid* grid = show(std::move(def));
    // One call per tile. A second round of dressing would also add a second label to each face.
    ASSERT_EQ(dressed.size(), 12u);
    for (const auto& [index, state] : dressed) {
        EXPECT_EQ(state, grid->state(index));
        qe::Label* only = numberOf(grid->face(index));
        ASSERT_NE(only, nullptr);
        EXPECT_EQ(only->getString(), "own " + std::to_string(index)) << "no number of the grid's";
        // The hook's label is the only child, which shows that the grid left its own number out
        // instead of hiding it.
        EXPECT_EQ(grid->face(index)->getChildren().size(), 1u);
    }
    EXPECT_EQ(dressed[3].second, TileState::Done);
    EXPECT_EQ(dressed[4].second, TileState::Current);
    EXPECT_EQ(dressed[5].second, TileState::Locked);
}

}  // namespace
}  // namespace qm::test
