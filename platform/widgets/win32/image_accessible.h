// What assistive tools read of the image control on Windows, which has no window to answer for
// it: an object the window's own lists among its children (a graphic, named after the control,
// described by what was drawn on it since its last full fill: "3 rectangles"). A change of the
// description is told once the command that drew has ended.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/deferred_work.h"
#include "platform/widgets/win32/com_ptr.h"

class TAccessibleObject;
class TControl;
class TFormWindow;
class TImageAccessibleObject;

class TImageAccessible : private TDeferredWork {
 public:
  // `image` is one of the `controls` of the window `form`.
  TImageAccessible(const TControl& image, const TFormWindow& form,
                   const std::vector<TControl*>& controls);
  // The object stays as long as a tool holds it, cut off from the image.
  ~TImageAccessible();
  TImageAccessible(const TImageAccessible&) = delete;
  TImageAccessible& operator=(const TImageAccessible&) = delete;

  // Made on the first request.
  TAccessibleObject& Object();
  // What the canvas drew: the whole surface filled (as the picture is made, too), or a rectangle.
  void SurfaceFilled();
  void RectangleDrawn();

  const TControl& Image() const { return image_; }
  const TFormWindow& Form() const { return form_; }
  // Empty until the picture is made.
  std::string Description() const;

 private:
  void Complete() override;
  void Changed();

  const TControl& image_;
  const TFormWindow& form_;
  const std::vector<TControl*>& controls_;
  TComPtr<TImageAccessibleObject> object_;
  bool filled_ = false;
  int rectangles_ = 0;
  bool deferred_ = false;
};
