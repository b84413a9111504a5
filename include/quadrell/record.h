/* The data that a host and Quadrell exchange. Little-endian, without padding, the same for 32 and 64 bits.
 * Reserved bytes belong to the host: the library only carries them through the layout file. */
#ifndef QUADRELL_RECORD_H
#define QUADRELL_RECORD_H

#include <stdint.h>

enum {
    QUADRELL_FRAME_SLOTS = 25,
    QUADRELL_ID_POSITIONS = 50,
    QUADRELL_DRAW_ITEMS = 6,
    QUADRELL_STORED_SIZE = 8268,   /* the part of the record that the layout file holds */
    QUADRELL_NOTICE_MESSAGE = 1025 /* WM_USER + 1: wParam is 1, lParam points to a THostNotice */
};

#pragma pack(push, 1)

/* Byte flags are off when 0 and on otherwise. */
typedef struct TLayoutSettings {
    int16_t ImageAreaPos; /* 0 left, 1 centre, otherwise right */
    int16_t Columns;
    int16_t Rows;
    int16_t FrameOrder;   /* 0 row by row, otherwise column by column */
    int16_t SeriesAssign; /* 0 none, 1 a series to a row, otherwise a series to a frame */
    uint8_t RefScanoFirst;
    uint8_t DispImageId;
    uint8_t DispActiveFrame;
    uint8_t Reserved1;
    uint8_t NoPageBreak;
    uint8_t SkipEnabled;
    int16_t SkipCount; /* 1 to 10 */
    uint8_t HighQuality;
    uint8_t Reserved2;
    int16_t ScrollBarMode; /* 1 hidden, 2 beside the images, 3 over them */
    int16_t MovePerDelta;  /* images to a wheel step, 1 to 99 */
} TLayoutSettings;

/* The top left corner of a text in the 512 x 512 image. */
typedef struct TIdPosEntry {
    int16_t X;
    int16_t Y;
    int16_t Width; /* computed for entries 0 and 15 only */
    uint8_t Visible;
    uint8_t Reserved;
} TIdPosEntry;

typedef struct TWlPosEntry {
    int32_t X;
    int32_t Y;
} TWlPosEntry;

typedef struct TOverlaySettings {
    uint8_t OverlayImageId;
    uint8_t OverlayLevelWidth;
    uint8_t OverlayGrayScale;
    uint8_t OverlayScano;
    int32_t OverlaySpare;
    TIdPosEntry IdPosTable[QUADRELL_ID_POSITIONS]; /* entries 38 to 49 have only their flag */
    uint8_t Reserved1[16];
    int32_t ScanoMatrix;    /* 4 to 512; 0 stands for 128 */
    int32_t ScanoPos;       /* 0 top left, 1 bottom left, 2 top right, 3 bottom right */
    int32_t ScanoSliceLine; /* 0 none, 1 shown */
    uint8_t Reserved2[4];
    int32_t GrayScaleType; /* 0 palette, 1 block */
    TWlPosEntry WlPosTable[2];
    /* 1 image ID, 2 level and width, 3 grey scale, 4 reference scanogram, 5 measurements, 6 50 mm scale */
    int16_t DrawOrder[QUADRELL_DRAW_ITEMS];
    uint8_t Reserved3[8];
    uint8_t Overlay50mmScale;
} TOverlaySettings;

typedef struct TFrameSlot {
    /* The frame on the display square of Matrix x Matrix pixels. */
    int32_t Left;
    int32_t Top;
    int32_t Width;
    int32_t Height;
    uint8_t Reserved1[8];
    /* The host's own while it runs; the layout file holds -1 for the values and 0 for the flags. */
    int32_t RunValue1;
    int32_t RunValue2;
    int32_t RunValue3;
    uint8_t RunFlags[4];
    /* The part of the image that the frame shows. */
    int32_t SrcCenterX;
    int32_t SrcCenterY;
    int32_t SrcWidth;
    int32_t SrcHeight;
    uint8_t Reserved2[200];
} TFrameSlot;

/* 10,240 bytes. */
typedef struct TLayoutRecord {
    uint8_t Reserved1[1060];
    int32_t PenColor; /* 0x00BBGGRR */
    uint8_t Reserved2[16];
    int32_t FrameCount;
    TLayoutSettings Settings;
    uint8_t Reserved3[232];
    TOverlaySettings Overlay;
    uint8_t Reserved4[39];
    int32_t FrameTableMatrix; /* set by the host: the matrix for which Frames was made */
    uint8_t Reserved5[4];
    TFrameSlot Frames[QUADRELL_FRAME_SLOTS];

    /* The host sets the rest before each call. The library neither changes nor stores it. */
    uint8_t Reserved6[48];
    int16_t LayoutMode; /* 1: layout only, without the editors and without writing a file */
    uint8_t Reserved7[84];
    int16_t AttChangeOption; /* 1: the overlay editor shows the pitch in place of the beam pitch */
    int16_t NarrowFlag1;     /* both 1: no centre placement and no scroll bar beside the images */
    int16_t NarrowFlag2;
    uint8_t Reserved8[1827];
    uint8_t HideSimpleIdTab;
    uint32_t HostWindow; /* the HWND that owns the dialog, or 0; a window handle always fits 32 bits */
} TLayoutRecord;

/* 264 bytes, valid only while the host handles the message. */
typedef struct THostNotice {
    int32_t Kind; /* always 0 */
    uint8_t Flag; /* always 1 */
    uint8_t Reserved[3];
    char Text[256]; /* code page 932, padded with zeros */
} THostNotice;

#pragma pack(pop)

#endif
