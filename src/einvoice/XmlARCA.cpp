#include "einvoice/XmlARCA.h"

#include <QRegularExpression>

namespace ModFacturacionElectronica {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString Apertura(const QString& nombre) { return QLatin1Char('<') + nombre + QLatin1Char('>'); }
QString Cierre(const QString& nombre) { return QStringLiteral("</") + nombre + QLatin1Char('>'); }

}  // namespace

QString ValorTagXML(const QString& xml, const QString& apertura, const QString& cierre) {
  const qsizetype inicio = xml.indexOf(apertura, 0, Qt::CaseInsensitive);
  if (inicio < 0) return QString();
  if (xml.indexOf(cierre, inicio, Qt::CaseInsensitive) < 0) return QString();
  const QString resto = xml.mid(inicio + apertura.size());
  const qsizetype fin = resto.indexOf(cierre, 0, Qt::CaseInsensitive);
  if (fin < 0) return QString();
  return resto.left(fin);
}

QString ListaMensajesXML(const QString& xml, const QString& grupo, const QString& codigo, const QString& mensaje) {
  const QString abreGrupo = Apertura(grupo), cierraGrupo = Cierre(grupo);
  QString lineas;
  qsizetype pos = xml.indexOf(abreGrupo, 0, Qt::CaseInsensitive);
  while (pos >= 0) {
    const qsizetype fin = xml.indexOf(cierraGrupo, pos, Qt::CaseInsensitive);
    if (fin < 0) break;
    const QString texto = xml.mid(pos, fin - pos);
    const QString code = ValorTagXML(texto, Apertura(codigo), Cierre(codigo)).trimmed();
    const QString msg = DesescapaXML(ValorTagXML(texto, Apertura(mensaje), Cierre(mensaje))).trimmed();
    if ((!code.isEmpty() && code != QLatin1String("0")) || (code.isEmpty() && !msg.isEmpty())) {
      if (!code.isEmpty()) lineas += QLatin1Char('[') + code + QStringLiteral("] ");
      lineas += msg + kCRLF;
    }
    pos = xml.indexOf(abreGrupo, fin, Qt::CaseInsensitive);
  }
  return lineas;
}

QString MensajesRespuestaARCA(const QString& xml, QString& eventos) {
  const QString code = QStringLiteral("Code"), msg = QStringLiteral("Msg");
  eventos = ListaMensajesXML(xml, QStringLiteral("Evt"), code, msg) +
            ListaMensajesXML(xml, QStringLiteral("FEXEvents"), QStringLiteral("EventCode"), QStringLiteral("EventMsg"));
  return ListaMensajesXML(xml, QStringLiteral("Err"), code, msg) + ListaMensajesXML(xml, QStringLiteral("Obs"), code, msg) +
         ListaMensajesXML(xml, QStringLiteral("FEXErr"), QStringLiteral("ErrCode"), QStringLiteral("ErrMsg"));
}

QString DesescapaXML(const QString& texto) {
  QString t = texto;
  t.replace(QStringLiteral("&lt;"), QStringLiteral("<"), Qt::CaseInsensitive);
  t.replace(QStringLiteral("&gt;"), QStringLiteral(">"), Qt::CaseInsensitive);
  t.replace(QStringLiteral("&quot;"), QStringLiteral("\""), Qt::CaseInsensitive);
  t.replace(QStringLiteral("&apos;"), QStringLiteral("'"), Qt::CaseInsensitive);
  t.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
  return t;
}

QString QuitaCredencialesXML(const QString& texto) {
  static const QRegularExpression::PatternOptions opciones =
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
  // <Token>…</Token>, <ns:sign attr="…">…</ns:sign>, <Token/>, or an element left open.
  static const QRegularExpression elemento(
      QStringLiteral(R"(<\s*(?:[\w.-]+:)?(token|sign)\b[^>]*?(?:/>|>.*?(?:<\s*/\s*(?:[\w.-]+:)?\1\s*>|$)|$))"), opciones);
  // The same written escaped inside another element (a ticket carried as text).
  static const QRegularExpression escapado(
      QStringLiteral(R"(&lt;\s*(?:[\w.-]+:)?(token|sign)\b.*?(?:/&gt;|&gt;.*?(?:&lt;\s*/\s*(?:[\w.-]+:)?\1\s*&gt;|$)|$))"),
      opciones);
  QString t = texto;
  t.remove(elemento);
  t.remove(escapado);
  return t;
}

}  // namespace ModFacturacionElectronica
