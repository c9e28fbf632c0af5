#pragma once
// The interactive FTP browser frmMainFTP: connect, walk the folders, list, upload, download,
// rename, delete, create and remove folders, over the window's own client mFTP.
//
// Its saved server, user and password are the workstation user's settings, kept in the file
// "ZARUZOrudavu.ini" of the configuration folder (section "Settings"), written readable by its
// owner only; a password found in a file others can read is ignored. The password is never shown
// (the field is masked), logged or put on a command line.
//
// While a transfer runs, the window's commands start no other client operation.
#include <QButtonGroup>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWidget>
#include <memory>

#include "platform/net/Ftp.h"

namespace ui {
class Pantallas;
}

namespace sending {

class frmMainFTP : public QWidget {
 public:
  explicit frmMainFTP(QWidget* parent = nullptr);
  ~frmMainFTP() override;

  QLineEdit *txtServer, *txtUser, *txtPassword, *TxtDir;
  // The port: 21 unless a test server says otherwise.
  QString puerto = QStringLiteral("21");
  QRadioButton *optBin, *optAscii, *optActive, *optPassive;
  QPushButton *cmdConnect, *cmdDisconnect, *cmdDownload, *cmdDelete, *cmdRefresh, *cmdUpload, *cmdRename,
      *cmdCreateDir;
  QTreeWidget* lv;
  QProgressBar* pb;
  net::cFTP mFTP;

  void cmdConnect_Click();
  void cmdDisconnect_Click();
  void cmdRefresh_Click() { RefrescaLista(); }
  void TxtDir_Enter();
  void lv_DblClick();
  void cmdCreateDir_Click();
  void cmdRename_Click();
  void cmdDelete_Click();
  void cmdDownload_Click();
  void cmdUpload_Click();
  void RefrescaLista();

  // The saved values (the settings file's path, for the tests).
  static QString ArchivoAjustes();
  struct Guardados {
    QString Server, User, Password;
  };
  static Guardados LeeGuardados();
  static void GuardaValores(const Guardados& g);

 private:
  bool Libre() const { return !mFTP.Transfiriendo(); }
  // The selected entry's name ("" none) and whether it is a folder.
  QString Seleccion(bool* carpeta) const;
};

void RegistraPantallasFrmMainFTP(ui::Pantallas& pantallas);

}  // namespace sending
