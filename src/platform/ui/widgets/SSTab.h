#pragma once
// SSTab: the tabbed dialog control. Tabs are numbered from 0 (Tab is the one shown); each tab's
// caption and visibility are TabCaption and TabVisible, as the original control names them.
#include <QTabWidget>

namespace ui {

class SSTab : public QTabWidget {
  Q_OBJECT
 public:
  explicit SSTab(QWidget* parent = nullptr) : QTabWidget(parent) {}

  int Tabs() const { return count(); }
  int Tab() const { return currentIndex(); }
  void SetTab(int indice) { setCurrentIndex(indice); }
  QString TabCaption(int indice) const { return tabText(indice); }
  void SetTabCaption(int indice, const QString& texto) { setTabText(indice, texto); }
  bool TabVisible(int indice) const { return isTabVisible(indice); }
  // A tab already so (and, shown, with the tab in front shown too: else the tab would come to the
  // front) is left as it is: the tab widget lays its tabs out and repaints itself whole at every
  // call, changed or not.
  void SetTabVisible(int indice, bool visible) {
    QWidget* pagina = widget(indice);
    const bool igual = isTabVisible(indice) == visible &&
                       (visible ? isTabVisible(currentIndex()) : !pagina || pagina->isHidden());
    if (!igual) setTabVisible(indice, visible);
  }
  // The page widget of a tab (the container of the controls placed on it).
  QWidget* Pagina(int indice) const { return widget(indice); }
};

}  // namespace ui
