#include "study/ColouringBook.h"

#include "study/Numbered.h"

namespace kiboo {
namespace {

// The rows of the pencils, top down; the right case holds pencils 1 to 6, the left one 7 to 12.
constexpr std::array<float, 6> pencilRows{612, 542, 472, 402, 332, 262};
constexpr float slideOut = 20;  // design units towards the page

// The knob's range in the slider's own units: thick at the bottom, thin at the top.
constexpr float knobLowest = 27;
constexpr float knobHighest = 360;
constexpr float knobStart = 190;

struct SizeBand {
    float low;
    float high;
    float scale;
};

// Tested from the top; both ends count, so the upper band wins at a shared end. 80 to 100 repeats 1.8 on purpose.
constexpr std::array<SizeBand, 17> sizeBands{{{340, 360, 0.6F},
                                              {320, 340, 0.7F},
                                              {300, 320, 0.8F},
                                              {280, 300, 0.9F},
                                              {260, 280, 1.0F},
                                              {240, 260, 1.1F},
                                              {220, 240, 1.2F},
                                              {200, 220, 1.3F},
                                              {180, 200, 1.4F},
                                              {160, 180, 1.5F},
                                              {140, 160, 1.6F},
                                              {120, 140, 1.7F},
                                              {100, 120, 1.8F},
                                              {80, 100, 1.8F},
                                              {60, 80, 1.9F},
                                              {40, 60, 2.0F},
                                              {20, 40, 2.1F}}};

constexpr int bright = 255;
constexpr int dimmed = 150;

}  // namespace

float ColouringBook::brushScaleAt(float knobY) {
    for (const SizeBand& band : sizeBands) {
        if (knobY >= band.low && knobY <= band.high) return band.scale;
    }
    return knobY > knobHighest ? sizeBands.front().scale : sizeBands.back().scale;
}

void ColouringBook::setUp() {
    *pages.page = std::clamp(*pages.page, 1, pages.pageCount);
    buildBoard();
    buildPencils();
    backBase = addButton("BT_Back1.png", raw(72, 590), 0.7);
    eraserBase = addButton("BT_Eraser.png", raw(1073, 490), 0.85);
    resetBase = addButton("BT_Reset.png", raw(1073, 320), 0.85);
    pictureShareBtn = add("Share_BT.png", {.at = raw(1073, 150), .scale = 0.85 * m});
    prevArrow = add("Arrow_1.png", {.at = raw(230, 135), .scale = 0.4 * m});
    nextArrow = add("Arrow_1.png", {.at = raw(900, 135), .scale = 0.4 * m, .flipped = true});
    controls.insert(controls.end(), {backBase, eraserBase, resetBase, pictureShareBtn, prevArrow, nextArrow});
    brushStamps = std::make_unique<StampBatch>("brush.png");

    dimArrowsAtTheEnds();
    ShowAlert_Call();
    InterfaceJNI::BannerShow_Footer();
    InterfaceJNI::ImagePermission();
}

// The table, the white canvas, the board's frame over it and the page over that, and the brush-size slider.
void ColouringBook::buildBoard() {
    add("Playarea_Bg.png", {.at = raw(589, 320), .scale = stretched()});
    paintCanvas = add<RenderTarget>(winSize, {.at = windowCentre()});
    paintCanvas->clear(white);
    // Made with the canvas, as a picture of the window's size takes most of a frame to make, and serves every share.
    sharePicture = std::make_unique<RenderTarget>(winSize);
    canvasFrame = add("Playarea_canvas.png", {.at = raw(568, 340), .scale = 0.78 * m});
    outlinePicture =
        add(numbered(pages.pageFormat, *pages.page), {.at = raw(568, 345), .scale = 0.74 * m, .z = 50, .hidden = true});
    sizeTrack = add("Playarea_bar1.png", {.at = raw(70, 350), .scale = m, .z = 100});
    sizeKnob = sizeTrack->add("Playarea_bar1_1.png", {.at = {25, knobStart}});
    controls.push_back(sizeTrack);
}

// Two pencil cases: the lining, the pencils with their tips to the page, then the flap over their ends.
void ColouringBook::buildPencils() {
    Sprite* rightPanel = add("Playarea_Footer.png", {.at = raw(1039, 320), .scale = stretched()});
    Sprite* leftPanel = add("Playarea_Footer.png", {.at = raw(97, 320), .scale = stretched(), .flipped = true});
    for (int k = 1; k <= pencilCount; ++k) {
        const bool onTheRight = k <= 6;
        const Degrees tipToThePage = onTheRight ? -90 : 90;
        const std::string picture = "Color_Pencil" + std::to_string(k) + ".png";
        pencils.at(k - 1) = add(picture, {.at = restOf(k), .scale = m, .rotation = tipToThePage});
        const Vec2 hitBox = raw(onTheRight ? 955 : 181, pencilRows.at((k - 1) % 6));
        pencilHitBoxes.at(k - 1) =
            add("Color_Dummy.png", {.at = hitBox, .scale = m, .rotation = tipToThePage, .opacity = 0});
    }
    Sprite* leftEdge = add("Playarea_Footer1.png", {.at = raw(81, 320), .scale = stretched(), .flipped = true});
    Sprite* rightEdge = add("Playarea_Footer1.png", {.at = raw(1055, 320), .scale = stretched()});
    controls.insert(controls.end(), {rightPanel, leftPanel, leftEdge, rightEdge});
    controls.insert(controls.end(), pencils.begin(), pencils.end());
}

// A round plate with its sign; taps are tested against the plate.
Sprite* ColouringBook::addButton(const std::string& icon, Vec2 point, double factor) {
    Sprite* plate = add("Playarea_BT.png", {.at = point, .scale = factor * m});
    plate->add(icon, {.at = {72, 65}});
    return plate;
}

Vec2 ColouringBook::restOf(int k) const {
    return raw(k <= 6 ? 1000 : 136, pencilRows.at((k - 1) % 6));
}

Vec2 ColouringBook::slidOutOf(int k) const {
    return restOf(k) + raw(k <= 6 ? -slideOut : slideOut, 0);
}

// A blank canvas and the page of the book's index.
void ColouringBook::ShowAlert_Call() {
    paintCanvas->clear(white);
    outlinePicture->setPicture(numbered(pages.pageFormat, *pages.page));
    outlinePicture->setVisible(true);
}

// The index is kept within the book before its page is shown; an arrow at an end is dimmed and takes no tap.
void ColouringBook::dimArrowsAtTheEnds() {
    int& page = *pages.page;
    for (Sprite* arrow : {prevArrow, nextArrow}) {
        arrow->setOpacity(bright);
        arrow->setColor(white);
    }
    if (page >= pages.pageCount) {
        page = pages.pageCount;
        nextArrow->setOpacity(dimmed);
        nextArrow->setColor(grey);
    }
    if (page <= 1) {
        page = 1;
        prevArrow->setOpacity(dimmed);
        prevArrow->setColor(grey);
    }
}

void ColouringBook::TouchOnSprite() {
    if (touchedVisible(pictureShareBtn)) {
        CallSound(selectSound);
        ImageGenerate1();
    } else if (touched(backBase)) {
        CallSound(selectSound);
        InterfaceJNI::IntertialCall();
        SceneManager::OnStudyLevelScreen();
    } else if (touched(eraserBase)) {
        CallSound(selectSound);
        paintMode = Eraser;
        holdGesture();
    } else if (touched(resetBase)) {
        CallSound(selectSound);
        pages.reload();
    } else if (nextArrow->opacity() == bright && touched(nextArrow)) {
        turnPage(+1);
    } else if (prevArrow->opacity() == bright && touched(prevArrow)) {
        turnPage(-1);
    } else if (const int k = touchedPencil(); k != 0) {
        choosePencil(k);
        holdGesture();
    } else if (isOnPage(touchPoint) || sizeTrack->contains(touchPoint) || !holdsGesture()) {
        // A finger may also land on the frame and slide onto the page, unless another finger paints already.
        holdGesture();
    }
}

int ColouringBook::touchedPencil() const {
    for (int k = 1; k <= pencilCount; ++k) {
        if (touched(pencilHitBoxes.at(k - 1))) return k;
    }
    return 0;
}

// A new book of the same kind, on a blank canvas, shows the next page.
void ColouringBook::turnPage(int by) {
    CallSound(selectSound);
    *pages.page = std::clamp(*pages.page + by, 1, pages.pageCount);
    pages.reload();
}

// The chosen pencil slides out towards the page; tapping it again puts it back, and then nothing paints.
void ColouringBook::choosePencil(int k) {
    CallSound("BtnSound.mp3");
    if (slidOutPencil == k) {
        putPencilsBack();
        paintMode = NoPainting;
        selectedPencil = noPencil;
    } else if (k == selectedPencil) {
        paintMode = Pencil;
    } else {
        putPencilsBack();
        slidOutPencil = k;
        TouchEnable(false);
        pencil(k)->run(moveTo(0.2, slidOutOf(k)), touchOn());
        selectedPencil = k;
        paintMode = Pencil;
    }
}

void ColouringBook::putPencilsBack() {
    for (int k = 1; k <= pencilCount; ++k) {
        pencil(k)->stopAllActions();
        pencil(k)->setPosition(restOf(k));
    }
    slidOutPencil = 0;
}

// Paint follows the finger over the page; the slider follows it along its track, in every mode. The finger is the one
// that landed on the page, the track, a pencil or the eraser, and not a thumb that rests on the frame.
void ColouringBook::onGestureMoved(const Touch& touch) {
    if ((paintMode == Pencil || paintMode == Eraser) && isOnPage(touch.location)) {
        paintStroke(touch.previous, touch.location);
    }
    const Vec2 onTrack = sizeTrack->fromWindow(touch.location);
    if (onTrack.y >= knobLowest && onTrack.y <= knobHighest && sizeTrack->contains(touch.location)) {
        sizeKnob->setPosition({25, onTrack.y});
    }
}

bool ColouringBook::isOnPage(Vec2 point) const {
    const Rect page{350 * designScaleX, 35 * designScaleY, 790 * designScaleX, 610 * designScaleY};
    return page.contains(point) && canvasFrame->contains(point);
}

// Brush stamps one pixel apart from where the finger is back towards where it was, drawn into the canvas at once.
void ColouringBook::paintStroke(Vec2 from, Vec2 to) {
    const float distance = (to - from).length();
    brushScale = brushScaleAt(sizeKnob->position().y);
    if (distance <= 1) return;

    const Color tint = paintMode == Pencil ? pencilColours.at(selectedPencil - 1) : white;
    const auto count = static_cast<int>(distance);
    std::vector<StampBatch::Stamp>& stamps = brushStamps->stamps;
    stamps.clear();
    stamps.reserve(count);
    for (int i = 0; i < count; ++i) stamps.push_back({to + (from - to) * (i / distance), m * brushScale, tint});
    paintCanvas->paintWith(*brushStamps);
}

// The picture as the window shows it, without the controls. The game goes on while it is written, and the host is told
// only once the file is whole.
void ColouringBook::ImageGenerate1() {
    // A share while the last one is still being read back needs a picture of its own.
    if (!sharePicture->isFree()) sharePicture = std::make_unique<RenderTarget>(winSize);
    RenderTarget& picture = *sharePicture;
    picture.clear(white);
    std::vector<bool> wasVisible;
    for (Node* control : controls) {
        wasVisible.push_back(control->isVisible());
        control->setVisible(false);
    }
    picture.paintWith(*this);
    for (size_t i = 0; i < controls.size(); ++i) controls[i]->setVisible(wasVisible[i]);
    picture.saveToFile(savedPicture, saveToFileCallback);
}

void ColouringBook::saveToFileCallback() {
    InterfaceJNI::Saveimage();
}

}  // namespace kiboo
