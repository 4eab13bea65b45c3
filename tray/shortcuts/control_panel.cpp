#include "tray/shortcuts/control_panel.h"

#include <array>

namespace tray {
namespace {

enum class Host { ControlExe, Netplwiz, RunDll };

// One way of starting an applet: through control.exe with a name, through
// its own program, or through the control-panel entry of shell32 with a
// tab number.
struct Launch {
  Host host;
  std::string_view name;
  int tab = 0;
};

struct Applet {
  Launch version6;
  Launch other;
};

constexpr Launch RunDll(std::string_view file, int tab = 0) { return {Host::RunDll, file, tab}; }
constexpr Launch Control(std::string_view name) { return {Host::ControlExe, name}; }

constexpr std::array<Applet, kControlPanelItems> kApplets = {{
    {Control("telephon.cpl"), RunDll("MODEM.CPL")},               // phone and modem options
    {Control("fonts"), Control("fonts")},                         // fonts folder
    {RunDll("ncpa.cpl"), RunDll("ncpa.cpl")},                     // network connections
    {RunDll("joy.cpl"), RunDll("joy.cpl")},                       // game controllers
    {RunDll("TIMEDATE.CPL"), RunDll("TIMEDATE.CPL")},             // date and time
    {RunDll("MMSYS.CPL"), RunDll("MMSYS.CPL")},                   // sounds and audio devices
    {Control("desk.cpl,Themes,@Themes"), RunDll("DESK.CPL")},     // display, themes
    {{Host::Netplwiz, ""}, RunDll("nusrmgr.cpl")},                // user accounts
    {RunDll("DESK.CPL", 3), RunDll("DESK.CPL", 3)},               // display settings page
    {RunDll("inetcpl.cpl"), RunDll("inetcpl.cpl")},               // Internet options
    {RunDll("MAIN.CPL"), RunDll("MAIN.CPL")},                     // mouse
    {RunDll("APPWIZ.CPL"), RunDll("APPWIZ.CPL")},                 // add or remove programs
    {Control("hdwwiz.cpl"), RunDll("hdwwiz.cpl")},                // add hardware
    {Control("sysdm.cpl"), RunDll("SYSDM.CPL")},                  // system properties
    {RunDll("INTL.CPL"), RunDll("INTL.CPL")},                     // regional options
    {Control("Firewall.cpl"), Control("Firewall.cpl")},           // Windows firewall
}};

}  // namespace

ProgramCommand ControlPanelCommand(int item, bool version6, std::string_view windowsFolder) {
  if (item < 0 || item >= kControlPanelItems) return {};
  const Applet& applet = kApplets[static_cast<std::size_t>(item)];
  const Launch& launch = version6 ? applet.version6 : applet.other;
  const std::string system32 = std::string(windowsFolder) + "system32\\";
  switch (launch.host) {
    case Host::ControlExe:
      return {system32 + "control.exe", std::string(launch.name)};
    case Host::Netplwiz:
      return {system32 + "Netplwiz.exe", ""};
    case Host::RunDll:
      break;
  }
  return {system32 + "rundll32.exe",
          "shell32.dll, Control_RunDLL " + std::string(launch.name) + ",," + std::to_string(launch.tab)};
}

}  // namespace tray
