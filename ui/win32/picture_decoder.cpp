#include "ui/win32/picture_decoder.h"

#include <windows.h>
#include <wincodec.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/utf.h"
#include "platform/win32/handles.h"
#include "ui/win32/dib_section.h"

namespace ui::win32 {
namespace {

using platform::win32::ComPtr;

// 32-bit BGR is 0x00RRGGBB in memory order, the canvas's own pixel layout;
// the top byte is cleared, since decoders leave anything there.
void ClearTopBytes(ui::Canvas& canvas) {
  const std::size_t count = static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height());
  for (std::size_t i = 0; i < count; ++i) canvas.MutablePixels()[i] &= 0x00FFFFFFu;
}

// What a file's first bytes say of it. Plain: an uncompressed bitmap stored
// bottom row first with every row in the file, the shape every skin picture
// has. Refused: a bitmap of no size, one beyond the limit, or a plain one cut
// short. Other: anything else, for the imaging component to judge.
enum class PictureFile { Plain, Refused, Other };

template <typename T>
T Field(const unsigned char* bytes) {
  T value{};
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Reads only the headers' size fields: the file header, then the info
// header's size and, after it, the width, height, planes, bits a pixel and
// compression (the old core header has 16-bit sizes and no compression).
PictureFile CheckPictureFile(const std::wstring& path, int maxPixels) {
  const platform::win32::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER fileSize{};
  if (!file || !::GetFileSizeEx(file.get(), &fileSize)) return PictureFile::Other;
  unsigned char head[34] = {};
  DWORD read = 0;
  if (!::ReadFile(file.get(), head, sizeof head, &read, nullptr) || read < 26 || head[0] != 'B' || head[1] != 'M')
    return PictureFile::Other;
  const std::uint32_t bitsOffset = Field<std::uint32_t>(head + 10);
  const std::uint32_t infoSize = Field<std::uint32_t>(head + 14);
  std::int64_t width = 0, height = 0;
  unsigned bitCount = 0;
  std::uint32_t compression = BI_RGB;
  if (infoSize == sizeof(BITMAPCOREHEADER)) {
    width = Field<std::uint16_t>(head + 18);
    height = Field<std::uint16_t>(head + 20);
    bitCount = Field<std::uint16_t>(head + 24);
  } else if (read == sizeof head && infoSize >= sizeof(BITMAPINFOHEADER)) {
    width = Field<std::int32_t>(head + 18);
    height = Field<std::int32_t>(head + 22);
    bitCount = Field<std::uint16_t>(head + 28);
    compression = Field<std::uint32_t>(head + 30);
  } else {
    return PictureFile::Other;
  }
  if (width <= 0 || height == 0 || width > maxPixels || std::llabs(height) > maxPixels) return PictureFile::Refused;
  if (height < 0 || (compression != BI_RGB && compression != BI_BITFIELDS)) return PictureFile::Other;
  const std::int64_t stride = (width * bitCount + 31) / 32 * 4;
  if (fileSize.QuadPart < static_cast<std::int64_t>(bitsOffset) + stride * height) return PictureFile::Refused;
  return PictureFile::Plain;
}

// A bitmap through the system's own bitmap loader, which needs none of the
// imaging component's libraries: those cost well over a megabyte of a
// program's memory for the rest of its life, and every skin picture is a
// bitmap.
std::optional<ui::Canvas> DecodeBitmap(const std::wstring& path) {
  const platform::win32::UniqueBitmap bitmap(static_cast<HBITMAP>(
      ::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
  BITMAP shape{};
  if (!bitmap || ::GetObjectW(bitmap.get(), sizeof shape, &shape) != sizeof shape || shape.bmWidth <= 0 ||
      shape.bmHeight <= 0)
    return std::nullopt;
  const platform::win32::UniqueCreatedDc dc(::CreateCompatibleDC(nullptr));
  if (!dc) return std::nullopt;
  BITMAPINFO wanted = CanvasFormat(shape.bmWidth, shape.bmHeight);
  ui::Canvas canvas(shape.bmWidth, shape.bmHeight, 0);
  if (::GetDIBits(dc.get(), bitmap.get(), 0, static_cast<UINT>(shape.bmHeight), canvas.MutablePixels(), &wanted,
                  DIB_RGB_COLORS) != shape.bmHeight)
    return std::nullopt;
  ClearTopBytes(canvas);
  return canvas;
}

std::optional<ui::Canvas> DecodeWithImagingComponent(const std::wstring& path, int maxPixels) {
  const platform::win32::ComInitialization com(COINIT_APARTMENTTHREADED);
  if (!com.usable()) return std::nullopt;
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              factory.put_void())))
    return std::nullopt;
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand,
                                                decoder.put())))
    return std::nullopt;
  ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, frame.put()))) return std::nullopt;
  UINT width = 0, height = 0;
  // The size is checked before a single pixel is decoded.
  if (FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0 ||
      width > static_cast<UINT>(maxPixels) || height > static_cast<UINT>(maxPixels))
    return std::nullopt;
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.put())) ||
      FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return std::nullopt;
  ui::Canvas canvas(static_cast<int>(width), static_cast<int>(height), 0);
  const UINT stride = width * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height,
                                   reinterpret_cast<BYTE*>(canvas.MutablePixels()))))
    return std::nullopt;
  ClearTopBytes(canvas);
  return canvas;
}

}  // namespace

std::optional<ui::Canvas> DecodePicture(const std::string& path, int maxPixels) {
  const std::wstring widePath = common::Widen(path);
  switch (CheckPictureFile(widePath, maxPixels)) {
    case PictureFile::Refused:
      return std::nullopt;
    case PictureFile::Plain:
      if (std::optional<ui::Canvas> canvas = DecodeBitmap(widePath)) return canvas;
      break;
    case PictureFile::Other:
      break;
  }
  return DecodeWithImagingComponent(widePath, maxPixels);
}

}  // namespace ui::win32
