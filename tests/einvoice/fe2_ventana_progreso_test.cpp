// The progress window shows each line while the authorisation keeps the thread busy: the line is
// painted at once when the window's last paint is a screen frame old, lines that come closer
// together are painted with the next one, and whatever is pending is painted before the program
// waits on a service. No event loop runs in between.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <thread>

#include "einvoice/Componentes.h"
#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"

namespace {

using einvoice::FrmDisplayFacturacionElectronica;

// Counts the paints of a widget.
class Pinturas : public QObject {
 public:
  int cuantas = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++cuantas;
    return false;
  }
};

void Espera(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(PintadoProgreso, EachLineShowsWhileTheThreadIsBusy) {
  FrmDisplayFacturacionElectronica& v = FrmDisplayFacturacionElectronica::Instancia();
  v.show();
  QApplication::processEvents();
  Pinturas pinturas;
  v.txtDisplay->viewport()->installEventFilter(&pinturas);
  const int frame = FrmDisplayFacturacionElectronica::kMilisegundosCuadro;

  Espera(frame + 5);
  v.AgregaMensaje(QStringLiteral("Creando Objecto WSAA"));
  EXPECT_GT(pinturas.cuantas, 0) << "the first line is painted at once";

  // A frame later: painted at once again.
  for (int i = 1; i <= 3; ++i) {
    Espera(frame + 5);
    const int antes = pinturas.cuantas;
    v.AgregaMensaje(QStringLiteral("Linea %1").arg(i));
    EXPECT_GT(pinturas.cuantas, antes) << i;
  }

  // Right after a paint the line waits for the next one, which comes before any service call.
  v.AgregaMensaje(QStringLiteral("Conectando al WSFE"));
  const int antes = pinturas.cuantas;
  v.AgregaMensaje(QStringLiteral("Solicitando Cae"));
  einvoice::WSFEv1 wsfe;
  wsfe.Conectar(QString(), QStringLiteral("https://127.0.0.1:1/wsfev1/service.asmx"));
  wsfe.Dummy();
  EXPECT_FALSE(wsfe.Excepcion.isEmpty()) << "nothing listens there";
  EXPECT_GT(pinturas.cuantas, antes) << "painted before the program waited on the service";

  // Every line is in the log, the last one in view.
  EXPECT_EQ(v.TextoLog(), QStringLiteral("Creando Objecto WSAA\r\nLinea 1\r\nLinea 2\r\nLinea 3\r\nConectando al WSFE\r\n"
                                         "Solicitando Cae\r\n"));
  EXPECT_EQ(v.txtDisplay->verticalScrollBar()->value(), v.txtDisplay->verticalScrollBar()->maximum());
  v.txtDisplay->viewport()->removeEventFilter(&pinturas);
  FrmDisplayFacturacionElectronica::Libera();
  QApplication::processEvents();
}

}  // namespace
