#include "listutil/special_folders.h"

namespace listutil {
namespace {

constexpr SpecialFolder kFolders[] = {
    {59, "501"},  // CD burning area
    {35, "502"},  // common application data
    {25, "503"},  // common desktop
    {45, "504"},  // common templates
    {31, "505"},  // common favourites
    {46, "506"},  // common documents
    {54, "507"},  // common pictures
    {43, "508"},  // common program files
    {22, "509"},  // common start menu
    {24, "510"},  // common startup
    {20, "511"},  // fonts
    {38, "512"},  // program files
    {36, "513"},  // Windows directory
    {37, "514"},  // system directory
    {56, "515"},  // resources
    {26, "516"},  // application data
    {33, "517"},  // cookies
    {16, "518"},  // desktop
    {21, "519"},  // templates
    {6, "520"},   // favourites
    {34, "521"},  // history
    {28, "522"},  // local application data
    {5, "523"},   // my documents
    {13, "524"},  // my music
    {39, "525"},  // my pictures
    {19, "526"},  // network neighbourhood
    {27, "527"},  // printer links
    {8, "528"},   // recent documents
    {9, "529"},   // send to
    {11, "530"},  // start menu
    {7, "531"},   // startup
    {32, "532"},  // internet cache
};

}  // namespace

std::span<const SpecialFolder> SpecialFolders() { return kFolders; }

}  // namespace listutil
