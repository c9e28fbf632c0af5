-- The report files of a report. NOMBRE is the report's name (a voucher's type, "-" and letter:
-- FC-A; or a fixed report name), or the workstation name, "|", the Windows user name, "|" and the
-- report's name for a report of one workstation and user. Archivo is the file of the report and
-- of its first copy, Archivo2 to Archivo4 those of copies 2 to 4 (blank: as the copy before);
-- each a full path, a file name of the program folder without its ".RPT" ending, or blank (the
-- program folder's file of the report's name).
CREATE TABLE TA_REPORTES (
  NOMBRE    VARCHAR(255) NOT NULL,
  Archivo   VARCHAR(255) NULL,
  Archivo2  VARCHAR(255) NULL,
  Archivo3  VARCHAR(255) NULL,
  Archivo4  VARCHAR(255) NULL,
  CONSTRAINT PK_TA_REPORTES PRIMARY KEY (NOMBRE)
);
