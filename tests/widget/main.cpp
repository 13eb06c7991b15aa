// Widget tests run on Qt's offscreen platform inside one application object.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/widgets/application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application;
  application.Initialize();
  return RUN_ALL_TESTS();
}
