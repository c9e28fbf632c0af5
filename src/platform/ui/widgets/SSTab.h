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
  void SetTabVisible(int indice, bool visible) { setTabVisible(indice, visible); }
  // The page widget of a tab (the container of the controls placed on it).
  QWidget* Pagina(int indice) const { return widget(indice); }
};

}  // namespace ui
