/*
 * Holds the tracing data of the capitals as one constant table, with no functions of its own. An
 * entry joins the points to pass, the hand's first demonstration, the strokes that bring a further
 * hint, and the word card. Strokes refer to points by number, so a point put in before others
 * means renumbering that letter's strokes. The hand's positions are coordinates of their own and
 * must be changed as well when a line moves. In both, y grows upwards: A starts at its tip, y 489,
 * and its first line ends at the foot, y 140.
 */
#pragma once

// The 26 capital letters: where their checkpoints lie along the stencil's line, how the hand shows them, the strokes
// that each earn the next hint, and their word cards.

#include "tracing/LetterCard.h"
#include "tracing/TraceTables.h"

namespace kiboo {

/// A set of checkpoints that, once all passed, earns the hint for the next stroke.
struct CapitalStroke {
    // Numbers of entries in the letter's `points`, counted from 1 and not from 0: B has eight
    // points, and its last stroke names 7 and 8. Whatever looks up a point by such a number has to
    // subtract one. In H, 4, 5 and 6 are thus (711, 501), (711, 319) and (711, 145), the
    // right-hand post. Q fills all four places with its round; a longer set needs a larger bound
    // here.
    Few<int, 4> checkpoints;
    // The way the hand goes for the stroke that comes after these checkpoints, not for the one
    // just drawn. In T, checkpoints 1 and 2 run down the stem, and the hint then goes from (425,
    // 467) to (720, 467) along the bar, where points 3 and 4 lie. The hand's heights need not
    // equal those of the points, which are at 500 there.
    HandPath hint;
};

// The table fills these fields by name, and designated initializers must keep the order of
// declaration, so a field moved here has to be moved in every entry as well. The last field has a
// default, which lets the entries leave it out except V and X, the two that set it. The types of
// the fields must stay usable in constant expressions, since the table is constexpr.
struct CapitalLetter {
    // In the order of writing, stroke after stroke: A's 1 to 3 go down the left side, 4 to 6 down
    // the right, and 7 lies on the crossbar. Where two strokes meet in a corner, each may have a
    // point of its own: M's 4 at (568, 164) ends its second line and 5 at (584, 166) begins the
    // third. Merging such a pair would shift the numbers behind it and take a point from one of
    // the strokes. B, M and W use all eight places.
    Few<Vec2, 8> points;
    // Covers only the first stroke where hints follow for the rest, and the whole letter where
    // `strokes` is empty: D's runs down the upright from (410, 490) to (410, 132), while C's five
    // glides follow the entire curve. The order of the steps matters: A's glides to its start at
    // (515, 500) before appear(), whereas D's begins with appear(). The longest, those of G, Q and
    // S, have nine steps, which HandPath must have room for.
    HandPath demonstration;
    // In E, passing 1, 2 and 3 down the upright earns the hint for the top bar; point 4 on that
    // bar earns the middle one, and 5 the bottom one. Point 6 stands in no stroke, as no hint is
    // left to earn. These lists therefore do not tell when a letter is complete; `points` is the
    // full list. They are empty for C, G, L, O, S, U and Z, whose demonstration already shows
    // everything.
    Few<CapitalStroke, 3> strokes;
    // The picture is one frame of the same letter's card in Learn_Part1::flashcards, and the
    // word's sound is the same file as there, so renaming either file concerns both tables. The
    // scale is set for each picture by itself, from 0.6 up to 1 for the kite.
    LetterCard card;
    /// The lift that rewards the first stroke does not finish the letter, as in V and X, whose strokes cross.
    bool finishesAtALaterLift = false;
};

inline constexpr std::array<CapitalLetter, 26> capitalLetters{{
    {.points = {{548, 489}, {475, 306}, {418, 140}, {589, 489}, {659, 298}, {713, 140}, {567, 232}},
     .demonstration = {glide(1.4, {515, 500}), appear(), glide(1.4, {380, 110})},
     .strokes = {{{1, 2, 3}, {appear(), glideTo(1.2, 1), glideTo(1.2, 6)}},
                 {{4, 5, 6}, {appear(), glide(0.9, {472, 226}), glide(0.9, {655, 226})}}},
     .card = {.picture = "AtoZ_Main_img1.png",
              .pictureScale = 0.8,
              .letterSound = "a.mp3",
              .wordSound = "Alphabet_name_1_Name.wav"}},  // A
    {.points = {{454, 489}, {454, 329}, {454, 152}, {516, 503}, {645, 425}, {540, 330}, {677, 225}, {545, 140}},
     .demonstration = {glide(1.2, {445, 497}), appear(), glide(1.2, {445, 133})},
     .strokes =
         {{{1, 2, 3},
           {appear(), glide(0.6, {506, 505}), glide(0.6, {629, 475}), glide(0.6, {631, 337}), glide(0.6, {516, 331})}},
          {{4, 5, 6},
           {appear(), glide(0.6, {516, 331}), glide(0.6, {675, 262}), glide(0.6, {621, 154}), glide(0.6, {500, 142})}},
          {{7, 8},
           {appear(), glide(0.6, {516, 331}), glide(0.6, {675, 262}), glide(0.6, {621, 154}), glide(0.6, {500, 142})}}},
     .card = {.picture = "ball1.png",
              .pictureScale = 0.6,
              .letterSound = "b.mp3",
              .wordSound = "Alphabet_name_2_Name.wav"}},  // B
    {.points = {{685, 480}, {470, 415}, {480, 205}, {683, 155}},
     .demonstration = {appear(), glide(0.6, {697, 483}), glide(0.6, {518, 475}), glide(0.6, {416, 317}),
                       glide(0.6, {510, 125}), glide(0.6, {709, 135})},
     .strokes = {},
     .card = {.picture = "cat1.png",
              .pictureScale = 0.7,
              .letterSound = "c.mp3",
              .wordSound = "Alphabet_name_3_Name.mp3"}},  // C
    {.points = {{430, 480}, {430, 315}, {435, 155}, {512, 495}, {677, 420}, {670, 212}, {520, 145}},
     .demonstration = {appear(), glide(1.2, {410, 490}), glide(1.2, {410, 132})},
     .strokes = {{{1, 2, 3},
                  {appear(), glide(0.8, {480, 477}), glide(0.8, {631, 443}), glide(0.8, {695, 276}),
                   glide(0.8, {600, 165}), glide(0.8, {486, 120})}}},
     .card = {.picture = "dog2.png",
              .pictureScale = 0.7,
              .letterSound = "d.mp3",
              .wordSound = "Alphabet_name_4_Name.wav"}},  // D
    {.points = {{490, 490}, {490, 315}, {490, 152}, {647, 495}, {635, 319}, {650, 140}},
     .demonstration = {appear(), glide(1.2, {465, 485}), glide(1.2, {465, 120})},
     .strokes = {{{1, 2, 3}, {appear(), glide(0.8, {525, 470}), glide(0.8, {660, 470})}},
                 {{4}, {appear(), glide(0.8, {525, 300}), glide(0.8, {660, 300})}},
                 {{5}, {appear(), glide(0.8, {525, 110}), glide(0.8, {660, 110})}}},
     .card = {.picture = "elephant1.png",
              .pictureScale = 0.6,
              .letterSound = "e.mp3",
              .wordSound = "Alphabet_name_5_Name.wav"}},  // E
    {.points = {{495, 490}, {495, 320}, {490, 138}, {650, 500}, {640, 320}},
     .demonstration = {appear(), glide(1.2, {465, 485}), glide(1.2, {465, 120})},
     .strokes = {{{1, 2, 3}, {appear(), glide(0.8, {525, 470}), glide(0.8, {660, 470})}},
                 {{4}, {appear(), glide(0.8, {525, 300}), glide(0.8, {660, 300})}}},
     .card = {.picture = "fish2.png",
              .pictureScale = 0.75,
              .letterSound = "f.mp3",
              .wordSound = "Alphabet_name_6_Name.mp3"}},  // F
    {.points = {{693, 463}, {418, 357}, {558, 135}, {719, 266}, {607, 316}},
     .demonstration = {appear(), glide(0.9, {690, 440}), glide(0.9, {520, 470}), glide(0.9, {388, 330}),
                       glide(0.9, {435, 155}), glide(0.9, {625, 105}), glide(0.9, {695, 245}), glide(0.4, {717, 290}),
                       glide(0.9, {601, 290})},
     .strokes = {},
     .card = {.picture = "goat2.png",
              .pictureScale = 0.7,
              .letterSound = "g.mp3",
              .wordSound = "Alphabet_name_7_Name.mp3"}},  // G
    {.points = {{424, 501}, {424, 319}, {424, 145}, {711, 501}, {711, 319}, {711, 145}, {568, 320}},
     .demonstration = {appear(), glide(1.2, {390, 500}), glide(1.2, {390, 125})},
     .strokes = {{{1, 2, 3}, {appear(), glide(1.2, {685, 500}), glide(1.2, {685, 120})}},
                 {{4, 5, 6}, {appear(), glide(1, {440, 290}), glide(1, {700, 290})}}},
     .card = {.picture = "Helicoter_1.png",
              .pictureScale = 0.75,
              .letterSound = "h.mp3",
              .wordSound = "Alphabet_name_8_Name.wav"}},  // H
    {.points = {{568, 419}, {651, 497}, {490, 497}, {468, 145}, {649, 145}},
     .demonstration = {appear(), glide(1.2, {545, 445}), glide(1.2, {545, 160})},
     .strokes = {{{1}, {appear(), glide(1.2, {475, 475}), glide(1, {655, 475})}},
                 {{2, 3}, {appear(), glide(1.2, {475, 120}), glide(1, {655, 120})}}},
     .card = {.picture = "IceCream_3.png",
              .pictureScale = 0.85,
              .letterSound = "i.mp3",
              .wordSound = "Alphabet_name_9_Name.mp3"}},  // I
    {.points = {{597, 467}, {595, 236}, {452, 165}, {508, 497}, {683, 495}},
     .demonstration = {appear(), glide(1.2, {569, 441}), glide(1.2, {568, 200}), glide(0.9, {525, 105}),
                       glide(0.9, {420, 145})},
     .strokes = {{{3}, {appear(), glide(1.2, {495, 475}), glide(1, {685, 475})}}},
     .card = {.picture = "jet1.png",
              .pictureScale = 0.7,
              .letterSound = "j.mp3",
              .wordSound = "Alphabet_name_10_Name.mp3"}},  // J
    {.points = {{440, 499}, {440, 308}, {440, 136}, {671, 499}, {526, 331}, {699, 140}},
     .demonstration = {appear(), glide(1.2, {415, 500}), glide(1.2, {415, 120})},
     .strokes = {{{1, 2, 3}, {appear(), glide(1.2, {685, 515}), glide(1.2, {510, 320}), glide(1.2, {690, 100})}}},
     .card = {.picture = "Kite_1.png",
              .pictureScale = 1,
              .letterSound = "k.mp3",
              .wordSound = "Alphabet_name_11_Name.mp3"}},  // K
    {.points = {{466, 499}, {466, 302}, {468, 144}, {671, 140}},
     .demonstration = {glide(1.4, {430, 500}), appear(), glide(1.4, {430, 100}), glide(1.2, {690, 100})},
     .strokes = {},
     .card = {.picture = "Animale_9.png",
              .pictureScale = 0.6,
              .letterSound = "l.mp3",
              .wordSound = "Alphabet_name_12_Name.mp3"}},  // L
    {.points = {{448, 471}, {378, 164}, {470, 478}, {568, 164}, {584, 166}, {690, 485}, {708, 495}, {765, 164}},
     .demonstration = {glide(1.4, {400, 475}), appear(), glide(1.4, {352, 130})},
     .strokes = {{{1, 2}, {appear(), glide(1.2, {445, 485}), glide(1.2, {545, 145})}},
                 {{3, 4}, {appear(), glide(1.2, {568, 145}), glide(1.2, {670, 495})}},
                 {{5, 6}, {appear(), glide(1.2, {705, 485}), glide(1.2, {755, 145})}}},
     .card = {.picture = "monkey_1.png",
              .pictureScale = 0.6,
              .letterSound = "m.mp3",
              .wordSound = "Alphabet_name_13_Name.wav"}},  // M
    {.points = {{422, 501}, {422, 142}, {465, 455}, {700, 165}, {714, 180}, {714, 505}},
     .demonstration = {glide(1.2, {380, 500}), appear(), glide(1.2, {380, 130})},
     .strokes = {{{1, 2}, {putAt({455, 465}), appear(), glide(1.2, {680, 155}), glide(1.2, {455, 465})}},
                 {{3, 4}, {putAt({620, 155}), appear(), glide(1.2, {660, 490}), glide(1.2, {660, 155})}}},
     .card = {.picture = "nose.png",
              .pictureScale = 0.7,
              .letterSound = "n.mp3",
              .wordSound = "Alphabet_name_14_Name.mp3"}},  // N
    {.points = {{569, 499}, {415, 323}, {573, 135}, {727, 325}},
     .demonstration = {glide(0.9, {555, 477}), appear(), glide(0.9, {380, 370}), glide(0.9, {380, 265}),
                       glide(0.9, {472, 140}), glide(0.9, {655, 135}), glide(0.9, {705, 278}), glide(0.9, {683, 405})},
     .strokes = {},
     .card = {.picture = "Orange_3.png",
              .pictureScale = 0.85,
              .letterSound = "o.mp3",
              .wordSound = "Alphabet_name_15_Name.wav"}},  // O
    {.points = {{460, 495}, {456, 136}, {536, 505}, {673, 391}, {522, 298}},
     .demonstration = {glide(1.4, {435, 490}), appear(), glide(1.4, {435, 110})},
     .strokes = {{{1, 2},
                  {glide(1.2, {510, 475}), appear(), glide(0.8, {601, 475}), glide(0.8, {655, 401}),
                   glide(0.8, {637, 285}), glide(0.8, {510, 270})}},
                 {{3, 4}, {glide(1.2, {445, 430}), appear(), glide(1.2, {675, 145})}}},
     .card = {.picture = "pencil1.png",
              .pictureScale = 0.7,
              .letterSound = "p.mp3",
              .wordSound = "Alphabet_name_16_Name.mp3"}},  // P
    {.points = {{548, 505}, {458, 200}, {703, 272}, {620, 493}, {609, 248}, {735, 132}},
     .demonstration = {glide(0.8, {542, 493}), appear(), glide(0.8, {465, 455}), glide(0.8, {375, 319}),
                       glide(0.8, {440, 175}), glide(0.8, {610, 135}), glide(0.8, {700, 218}), glide(0.8, {689, 347}),
                       glide(0.8, {637, 453})},
     .strokes = {{{1, 2, 3, 4}, {appear(), glide(0.8, {580, 224}), glide(1.3, {710, 90})}}},
     .card = {.picture = "queen1.png",
              .pictureScale = 0.85,
              .letterSound = "q.mp3",
              .wordSound = "Alphabet_name_17_Name.mp3",
              .letterAt = {120, 325},
              .letterScale = 0.9}},  // Q
    {.points = {{458, 491}, {456, 145}, {535, 503}, {649, 343}, {550, 300}, {680, 140}},
     .demonstration = {glide(1.3, {428, 500}), appear(), glide(1.3, {428, 110})},
     .strokes = {{{1, 2},
                  {appear(), glide(1.3, {505, 480}), glide(0.8, {613, 470}), glide(0.8, {650, 405}),
                   glide(0.8, {620, 300}), glide(0.8, {515, 300}), glide(1.1, {667, 110})}}},
     .card = {.picture = "rabit1.png",
              .pictureScale = 0.7,
              .letterSound = "r.mp3",
              .wordSound = "Alphabet_name_18_Name.mp3"}},  // R
    {.points = {{645, 487}, {508, 350}, {637, 165}, {465, 162}},
     .demonstration = {glide(0.8, {635, 467}), appear(), glide(0.8, {530, 485}), glide(0.8, {442, 411}),
                       glide(0.8, {522, 315}), glide(0.8, {631, 266}), glide(0.8, {641, 145}), glide(0.8, {565, 100}),
                       glide(0.8, {425, 152})},
     .strokes = {},
     .card = {.picture = "sun2.png",
              .pictureScale = 0.75,
              .letterSound = "s.mp3",
              .wordSound = "Alphabet_name_19_Name.mp3"}},  // S
    {.points = {{569, 445}, {567, 142}, {445, 500}, {690, 500}},
     .demonstration = {glide(1.4, {540, 445}), appear(), glide(1.4, {540, 110})},
     .strokes = {{{1, 2}, {appear(), glide(1.2, {425, 467}), glide(1.2, {720, 467})}}},
     .card = {.picture = "truck.png",
              .pictureScale = 0.6,
              .letterSound = "t.mp3",
              .wordSound = "Alphabet_name_20_Name.wav"}},  // T
    {.points = {{428, 505}, {550, 135}, {707, 493}},
     .demonstration = {glide(1.4, {390, 500}), appear(), glide(1.4, {410, 225}), glide(0.9, {478, 120}),
                       glide(0.9, {615, 115}), glide(0.9, {670, 188}), glide(0.6, {677, 252}), glide(1.3, {677, 500})},
     .strokes = {},
     .card = {.picture = "umb2.png",
              .pictureScale = 0.65,
              .letterSound = "u.mp3",
              .wordSound = "Alphabet_name_21_Name.mp3"}},  // U
    {.points = {{426, 500}, {569, 142}, {713, 500}},
     .demonstration = {glide(1.4, {398, 500}), appear(), glide(1.4, {545, 110})},
     .strokes = {{{1, 2}, {glide(1.4, {675, 500}), glide(1.4, {555, 110})}}},
     .card =
         {.picture = "van1.png", .pictureScale = 0.6, .letterSound = "v.mp3", .wordSound = "Alphabet_name_22_Name.mp3"},
     .finishesAtALaterLift = true},  // V
    {.points = {{372, 467}, {450, 180}, {455, 165}, {565, 485}, {570, 485}, {680, 165}, {680, 160}, {765, 480}},
     .demonstration = {glide(1.4, {345, 460}), appear(), glide(1.4, {412, 130})},
     .strokes = {{{1, 2}, {appear(), glide(1.2, {465, 165}), glide(1.2, {555, 485})}},
                 {{3, 4}, {appear(), glide(1.2, {555, 485}), glide(1.2, {680, 155})}},
                 {{5, 6}, {appear(), glide(1.2, {680, 155}), glide(1.2, {765, 475})}}},
     .card = {.picture = "WaterMelon_6.png",
              .pictureScale = 0.8,
              .letterSound = "w.mp3",
              .wordSound = "Alphabet_name_23_Name.wav",
              .letterAt = {150, 305},
              .letterScale = 0.85}},  // W
    {.points = {{452, 500}, {569, 339}, {711, 135}, {685, 503}, {425, 140}},
     .demonstration = {glide(1.4, {435, 480}), appear(), glide(1.4, {685, 120})},
     .strokes = {{{1, 2}, {glide(1.2, {655, 505}), appear(), glide(1.4, {390, 135})}}},
     .card = {.picture = "xray1.png",
              .pictureScale = 0.8,
              .letterSound = "x.mp3",
              .wordSound = "Alphabet_name_24_Name.mp3"},
     .finishesAtALaterLift = true},  // X
    {.points = {{440, 501}, {567, 339}, {697, 503}, {567, 142}},
     .demonstration = {glide(1, {415, 495}), appear(), glide(1, {528, 320})},
     .strokes = {{{1, 2}, {appear(), glide(0.95, {670, 509}), glide(1.2, {545, 320}), glide(1.2, {545, 110})}}},
     .card = {.picture = "yoyo2.png",
              .pictureScale = 0.7,
              .letterSound = "y.mp3",
              .wordSound = "Alphabet_name_25_Name.mp3"}},  // Y
    {.points = {{452, 509}, {669, 487}, {562, 310}, {456, 152}, {683, 144}},
     .demonstration = {glide(1.3, {438, 465}), appear(), glide(1, {675, 465}), glide(1.6, {415, 110}),
                       glide(1.3, {695, 110})},
     .strokes = {},
     .card = {.picture = "zebra1.png",
              .pictureScale = 0.65,
              .letterSound = "z.mp3",
              .wordSound = "Alphabet_name_26_Name.wav"}},  // Z
}};

}  // namespace kiboo
