#pragma once
// clsMW: mouse-wheel scrolling for grid windows. InitMouseWheel puts an event filter on the
// served window (a FlexGridView, a scroll bar, a paged grid that declares itself a data grid);
// each wheel event then scrolls one line, down when the wheel turns toward the operator and up
// otherwise, whatever distance it reports. A window served twice by one object is refused; when
// the object ends, every window it serves is left alone again. Errors go to the operator as a
// warning box and to the system log.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace forms {

class clsMW : public QObject {
  Q_OBJECT
 public:
  explicit clsMW(QObject* parent = nullptr) : QObject(parent) {}
  ~clsMW() override;

  // lhWnd: the window to serve; null or destroyed is an invalid handle.
  void InitMouseWheel(QWidget* lhWnd);
  int Servidas() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Error(const QString& rutina, const QString& mensaje);
  std::vector<QPointer<QWidget>> servidas_;
};

}  // namespace forms
