#pragma once

// What outlives a scene but not the run. Each counts from 1.

namespace kiboo {

inline int NEXT = 1;                    ///< the chapter card in the middle, to 5
inline int StudyLevelScreen_Index = 1;  ///< the study menu's page, to 2
inline int Tool_Index = 1;              ///< the capital being traced, to 26
inline int Tool_Index_Small = 1;        ///< the small letter being traced, to 26
inline int Tool_Index_number = 1;       ///< the number being traced, to 20
inline int Color_Index = 1;             ///< the crayon of all three tracing lessons, to 10
inline int Level_Index = 1;             ///< the flashcard, to 26
inline int DressUp_Index = 1;           ///< the next flashcard's background, to 4
inline int Level_Index_Pic = 1;         ///< the fruit colouring book's page, to 25
inline int Level_Index_Pic_Animal = 1;  ///< the vehicle colouring book's page, to 18

inline void resetGameIndices() {
    NEXT = StudyLevelScreen_Index = Tool_Index = Tool_Index_Small = Tool_Index_number = Color_Index = Level_Index =
        DressUp_Index = Level_Index_Pic = Level_Index_Pic_Animal = 1;
}

}  // namespace kiboo
