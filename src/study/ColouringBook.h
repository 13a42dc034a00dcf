#pragma once

#include <array>

#include "common/GameIndices.h"
#include "common/SceneTemplate.h"
#include "engine/RenderTarget.h"
#include "engine/StampBatch.h"

namespace kiboo {

/// What tells one colouring book from the other.
struct ColouringPages {
    const char* pageFormat;  ///< printf format of a page's picture, with its number
    int pageCount;
    int* page;         ///< the game index of the page shown, from 1
    void (*reload)();  ///< the book's own navigation operation
};

/// Outline pages to paint with twelve pencils, an eraser and a brush-size slider. The paint lies in a canvas of the
/// window's size under the page, so the lines stay on top; share saves the picture for the host.
class ColouringBook : public SceneTemplate {
public:
    /// The tint of each pencil's paint; pencil 11 paints white, as the eraser does.
    static constexpr std::array<Color, 12> pencilColours{{{231, 29, 20},
                                                          {15, 218, 25},
                                                          {1, 238, 251},
                                                          {20, 35, 235},
                                                          {237, 22, 212},
                                                          {243, 81, 1},
                                                          {251, 237, 1},
                                                          {35, 248, 125},
                                                          {156, 56, 247},
                                                          {128, 128, 128},
                                                          {255, 255, 255},
                                                          {23, 23, 23}}};
    /// The file that share writes into the data folder, for the host to take.
    static constexpr const char* savedPicture = "screeshot.png";

    /// The brush's size factor for the knob's height in the slider's own units, 27 (thick) to 360 (thin).
    static float brushScaleAt(float knobY);

protected:
    explicit ColouringBook(const ColouringPages& pages) : pages(pages) {}

private:
    /// `paintMode`: what a drag over the page does.
    enum PaintMode : int { Eraser = 100, Pencil = 300, NoPainting = 100000 };
    static constexpr int pencilCount = 12;
    static constexpr int noPencil = 100000;

    void setUp() override;
    void buildBoard();
    void buildPencils();
    Sprite* addButton(const std::string& icon, Vec2 point, double factor);
    void ShowAlert_Call();
    void dimArrowsAtTheEnds();

    void TouchOnSprite() override;
    /// 0 when the touch is on none.
    int touchedPencil() const;
    void turnPage(int by);
    void choosePencil(int k);
    void putPencilsBack();
    Vec2 restOf(int k) const;
    Vec2 slidOutOf(int k) const;

    void onGestureMoved(const Touch& touch) override;
    bool isOnPage(Vec2 point) const;
    void paintStroke(Vec2 from, Vec2 to);
    void ImageGenerate1();
    static void saveToFileCallback();

    Sprite* pencil(int k) const { return pencils.at(k - 1); }

    const ColouringPages pages;
    int paintMode = Pencil;
    int selectedPencil = 1;
    int slidOutPencil = 0;  ///< none
    float brushScale = 1;

    RenderTarget* paintCanvas = nullptr;
    /// What share draws the picture into; never part of the scene.
    std::unique_ptr<RenderTarget> sharePicture;
    /// The stamps of the latest painting event, drawn into the canvas in one go; never part of the scene.
    std::unique_ptr<StampBatch> brushStamps;

    Sprite* canvasFrame = nullptr;
    Sprite* outlinePicture = nullptr;
    Sprite* sizeTrack = nullptr;
    Sprite* sizeKnob = nullptr;
    std::array<Sprite*, pencilCount> pencils{};
    std::array<Sprite*, pencilCount> pencilHitBoxes{};
    Sprite* backBase = nullptr;
    Sprite* eraserBase = nullptr;
    Sprite* resetBase = nullptr;
    Sprite* pictureShareBtn = nullptr;
    Sprite* prevArrow = nullptr;
    Sprite* nextArrow = nullptr;
    /// What share leaves out of the picture.
    std::vector<Node*> controls;
};

/// Twenty-five fruits and vegetables.
class PlayArea_Fruit final : public ColouringBook {
public:
    PlayArea_Fruit() : ColouringBook({"Fruit_Line_%d.png", 25, &Level_Index_Pic, SceneManager::OnPlayArea_Fruit}) {}
};

/// Eighteen vehicles.
class PlayArea_Vehicle final : public ColouringBook {
public:
    PlayArea_Vehicle()
        : ColouringBook({"Animal_Line_%d.png", 18, &Level_Index_Pic_Animal, SceneManager::OnPlayArea_Vehicle}) {}
};

}  // namespace kiboo
