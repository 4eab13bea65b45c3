// The services page on real windows with the real service manager and trust
// check: a throw-away service that runs this test program, which nobody
// signed, reads "(Unsigned)" as its publisher.
#include <windows.h>

#include <gtest/gtest.h>

#include "i18n/language_texts.h"
#include "platform/win32/win32_platform.h"
#include "services/services_page.h"
#include "support/test_service.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/win32/win32_backend.h"

namespace {

TEST(ServicesPageWineTest, AServiceOfThisUnsignedProgramReadsUnsigned) {
  const quillon_test::ThrowAwayService made(L"QuillonPublisherService", L"Quillon Publisher Service", L"A test's");
  ASSERT_EQ(made.Error(), 0u) << "no service made";
  ui::win32::Win32Backend backend;
  platform::win32::Win32Platform machine;
  platform::Platform bundle = machine.AsPlatform();
  i18n::LanguageTexts texts;
  ui::Form form{"Form5"};
  ui::Frame frame{form, "Frame1", 7};
  services::ServicesPage page{frame, texts, bundle};
  form.Move(0, 0, 12000, 8000);
  form.Load();
  page.ApplyLayout(pages::PageLayout{11000, 7000, false});
  frame.SetVisible(true);
  form.Show();

  page.Shown();
  for (int tries = 0; tries < 1500 && page.CheckingPublishers(); ++tries) {
    ui::DoEvents();
    ::Sleep(20);
  }
  ASSERT_FALSE(page.CheckingPublishers()) << "the checks answered within 30 seconds";
  const int row = page.ListView4.FindKey("QuillonPublisherService");
  ASSERT_GE(row, 0) << "the service is listed";
  EXPECT_EQ(page.ListView4.Text(row, services::service_column::Publisher), "(Unsigned)");
}

}  // namespace
