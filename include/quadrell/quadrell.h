/* The exports of Quadrell.dll, as types for GetProcAddress: the export Name has the type TName.
 * Call them from the host's user-interface thread. A null pointer changes nothing and gives 0. */
#ifndef QUADRELL_QUADRELL_H
#define QUADRELL_QUADRELL_H

#include "record.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Copies the 7 bytes of the version, without a terminating zero. */
typedef void __stdcall TGetVersionNo(char* Buffer);

/* Fills the record at start-up, from the layout file or with the default layout. Always 1. */
typedef uint8_t __stdcall TGetCurrentOrder(TLayoutRecord* Rec, int32_t Matrix, int32_t LineHeight, int32_t CharWidth);

/* Shows the settings dialog. 1 when the user closed it with OK. */
typedef uint8_t __stdcall TSetFrameLayout(TLayoutRecord* Rec, int32_t Matrix, int32_t LineHeight, int32_t CharWidth);

/* Switches to format 1 to 9: 1x1, 2x1, 1x2, 2x2, 3x2, 2x3, 3x3, 4x4, 5x5 (rows x columns). 0 for other numbers. */
typedef uint8_t __stdcall TChgFrameFormat(TLayoutRecord* Rec, int32_t Matrix, int32_t FormatNo);

/* Computes the text positions. Table is Rec->Overlay.IdPosTable; MaxIndex is not read. */
typedef void __stdcall TInitIdPosTable(TIdPosEntry* Table, int32_t MaxIndex, int32_t LineHeight, int32_t CharWidth);
typedef void __stdcall TInitWlPosTable(TOverlaySettings* Overlay, int32_t LineHeight, int32_t CharWidth);

/* Writes the default image-ID definition, replacing any file there. Path is in code page 932. */
typedef uint8_t __stdcall TMakeDetailIdDefault(const char* Path);

/* Makes the in-use definition from the FrIdDefault.ini beside it, unless it exists. Path is in code page 932. */
typedef uint8_t __stdcall TMakeUsesIniFile(const char* Path);

#ifdef __cplusplus
}
#endif

#endif
