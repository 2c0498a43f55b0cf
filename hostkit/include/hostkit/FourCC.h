// Four-character codes and the tag numbers of the host interface.
#pragma once

#include <cstdint>
#include <string>

/// A four-character code: the four bytes in memory spell the text, so "Numb" is 0x626d754e.
constexpr uint32_t FourCC(const char (&text)[5]) {
  return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 |
         uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24;
}

/// The code as text when all four bytes are printable ASCII, otherwise "0x%08x".
std::string FourCCText(uint32_t code);
/// Parses "Numb" (four printable characters) or a hex form "0x684364d2"; false when neither.
bool ParseFourCC(const std::string& text, uint32_t& code);

// Data types.
constexpr uint32_t TYPE_Number = FourCC("Numb");
constexpr uint32_t TYPE_Image = FourCC("Imag");
constexpr uint32_t TYPE_Point = FourCC("Poin");
constexpr uint32_t TYPE_Text = FourCC("Text");
constexpr uint32_t TYPE_Lut = FourCC("LUT!");

// Panel controls.
constexpr uint32_t CTRL_Slider = FourCC("SliC");
constexpr uint32_t CTRL_Scroll = FourCC("ScrC");
constexpr uint32_t CTRL_CheckBox = FourCC("ChBC");
constexpr uint32_t CTRL_ComboBox = FourCC("ComC");
constexpr uint32_t CTRL_Button = FourCC("BtnC");
constexpr uint32_t CTRL_Colour = FourCC("ColC");
constexpr uint32_t CTRL_Range = FourCC("RngC");
constexpr uint32_t CTRL_Offset = FourCC("OffC");
constexpr uint32_t CTRL_TextEdit = FourCC("TEdC");
constexpr uint32_t CTRL_FileName = FourCC("FilC");
constexpr uint32_t CTRL_ImageCtl = FourCC("ImgC");
constexpr uint32_t CTRL_Spline = FourCC("SplC");
constexpr uint32_t CTRL_IdentityHeader = 0x802a0001;

// On-screen controls.
constexpr uint32_t VIEW_CrossHair = FourCC("XHrC");
constexpr uint32_t VIEW_Angle = FourCC("AngC");
constexpr uint32_t VIEW_Point = FourCC("PntC");
constexpr uint32_t VIEW_Rectangle = FourCC("RecC");
constexpr uint32_t VIEW_Circle = FourCC("CirC");

// Input and output IDs shared by many tools.
constexpr uint32_t ID_Image1 = 0x01706ec9;
constexpr uint32_t ID_Image2 = 0x02706ec9;
constexpr uint32_t ID_Output1 = 0x017475cf;
constexpr uint32_t ID_Output2 = 0x027475cf;
constexpr uint32_t ID_ChannelRed = 0x684364d2;
constexpr uint32_t ID_ChannelGreen = 0x68436ec7;
constexpr uint32_t ID_ChannelBlue = 0x68436cc2;
constexpr uint32_t ID_ChannelAlpha = 0x68436cc1;

/// Ends every tag list.
constexpr uint32_t TAG_DONE = 0;

/// A tag whose top four bits are 2 carries a double; every other tag one word.
constexpr bool TagTakesDouble(uint32_t tag) { return (tag >> 28) == 2; }

// Registration tags.
constexpr uint32_t REG_Factory = 0x10000000;
constexpr uint32_t REG_InitHook = 0x10000001;
constexpr uint32_t REG_CleanupHook = 0x10000002;
constexpr uint32_t REG_Type = 0x10000003;
constexpr uint32_t REG_ClassID = 0x10000005;
constexpr uint32_t REG_DisplayName = 0x10000006;
constexpr uint32_t REG_ShortName = 0x1000000b;
constexpr uint32_t REG_Description = 0x1000000c;
constexpr uint32_t REG_ModifierText = 0x1000000d;
constexpr uint32_t REG_Category = 0x1000000f;
constexpr uint32_t REG_OutputType = 0x10000010;
constexpr uint32_t REG_Bitmap = 0x10000011;
constexpr uint32_t REG_ModuleHandle = 0x10000015;
constexpr uint32_t REG_Company = 0x10000030;
constexpr uint32_t REG_WebAddress = 0x10000032;

// Opaque registration flags: tools pass them with the value 1 and the host records them with the
// class; nothing in the host acts on them. Named after their numbers for that reason, except
// the one that every source tool (SourceOperator) sets.
constexpr uint32_t REG_SourceFlag = 0x1000000e;
constexpr uint32_t REG_Flag22 = 0x10000022;
constexpr uint32_t REG_Flag2A = 0x1000002a;
constexpr uint32_t REG_Flag2B = 0x1000002b;
constexpr uint32_t REG_Flag2C = 0x1000002c;

// Registration types.
constexpr long REGTYPE_Tool = 3;
constexpr long REGTYPE_Modifier = 5;
constexpr long REGTYPE_PanelControl = 2048;
constexpr long REGTYPE_ViewControl = 4096;

// Input declaration and attribute tags.
constexpr uint32_t INP_Required = 0x10030003;
constexpr uint32_t INP_MainImage = 0x10030005;
constexpr uint32_t INP_Control = 0x10030006;
constexpr uint32_t INP_ViewControl = 0x10030007;
constexpr uint32_t INP_Group = 0x10030009;
constexpr uint32_t INP_Member = 0x1003000a;
constexpr uint32_t INP_ViewRole = 0x1003000b;
constexpr uint32_t INP_ViewAxis = 0x1003000c;
constexpr uint32_t INP_Reacts = 0x1003000d;
constexpr uint32_t INP_ReactsToo = 0x10030015;
constexpr uint32_t INP_Integer = 0x10030010;
constexpr uint32_t INP_TimeSlots = 0x10030011;
constexpr uint32_t INP_SplineKind = 0x10030012;
constexpr uint32_t INP_TextDefault = 0x10030013;
constexpr uint32_t INP_Label = 0x10040001;
constexpr uint32_t INP_Steps = 0x10040005;
constexpr uint32_t INP_Width = 0x10040006;
constexpr uint32_t INP_Visible = 0x1004000b;
constexpr uint32_t INP_ViewVisible = 0x10048001;
constexpr uint32_t INP_Option0 = 0x10050000;
constexpr uint32_t INP_Option1 = 0x10050001;
constexpr uint32_t INP_Option2 = 0x10050002;
constexpr uint32_t INP_Bound0 = 0x10058000;
constexpr uint32_t INP_Bound6 = 0x10058006;
constexpr uint32_t INP_Item = 0x18050000;
constexpr uint32_t INP_ShownMin = 0x20030000;
constexpr uint32_t INP_ShownMax = 0x20030001;
constexpr uint32_t INP_LimitMin = 0x20030002;
constexpr uint32_t INP_LimitMax = 0x20030003;
constexpr uint32_t INP_Default = 0x20030004;
constexpr uint32_t INP_DefaultX = 0x20030005;
constexpr uint32_t INP_DefaultY = 0x20030006;

// Opaque declaration tags: the identity header (and one slider) pass them with fixed values;
// the host keeps them in the declaration and passes them through without acting on them.
constexpr uint32_t INP_Tag30001 = 0x10030001;
constexpr uint32_t INP_Tag30017 = 0x10030017;
constexpr uint32_t INP_Tag40008 = 0x10040008;

// Image creation and image attribute tags.
constexpr uint32_t IMG_Template = 0x10000000;
constexpr uint32_t IMG_Owner = 0x10000001;
constexpr uint32_t IMG_Width = 0x10000002;
constexpr uint32_t IMG_Height = 0x10000003;
constexpr uint32_t IMG_Channel = 0x10000005;
constexpr uint32_t IMG_FullWidth = 0x10000009;
constexpr uint32_t IMG_FullHeight = 0x1000000a;
constexpr uint32_t IMG_FieldDominance = 0x1000000b;
/// On the image of one field: the height of the frame the field belongs to. The host's own
/// attribute: a one-row frame has no lower field, yet that field's image has a row.
constexpr uint32_t IMG_FrameHeight = 0x10000100;
constexpr uint32_t IMG_XAspect = 0x20000000;
constexpr uint32_t IMG_YAspect = 0x20000001;
