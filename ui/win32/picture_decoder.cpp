#include "ui/win32/picture_decoder.h"

#include <windows.h>
#include <wincodec.h>

#include <cstring>
#include <vector>

#include "common/utf.h"
#include "platform/win32/handles.h"

namespace ui::win32 {

using platform::win32::ComPtr;

std::optional<ui::Canvas> DecodePicture(const std::string& path, int maxPixels) {
  const platform::win32::ComInitialization com(COINIT_APARTMENTTHREADED);
  if (!com.usable()) return std::nullopt;
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              factory.put_void())))
    return std::nullopt;
  const std::wstring widePath = common::Widen(path);
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromFilename(widePath.c_str(), nullptr, GENERIC_READ,
                                                WICDecodeMetadataCacheOnDemand, decoder.put())))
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
  // 32-bit BGR is 0x00RRGGBB in memory order, the canvas's own pixel layout.
  ui::Canvas canvas(static_cast<int>(width), static_cast<int>(height), 0);
  const UINT stride = width * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height,
                                   reinterpret_cast<BYTE*>(canvas.MutablePixels()))))
    return std::nullopt;
  for (UINT i = 0; i < width * height; ++i) canvas.MutablePixels()[i] &= 0x00FFFFFFu;
  return canvas;
}

}  // namespace ui::win32
