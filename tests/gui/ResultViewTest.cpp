/*
 * Checks that a picture drawn from the deformation dialog matches the PNG written by the render
 * command for the same settings. Each data row gives a result folder, a step or a mode, a scale
 * and a kind of dots. The test types those values into the dialog fields and passes them as
 * command options. It then loads the results, fits the model to the picture and renders it. The
 * two pictures are compared pixel for pixel.
 */
#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "core/s2k/OpenModel.h"
#include "core/view/ViewTransform.h"
#include "draw/PainterCanvas.h"
#include "gui/DeformationDialog.h"

namespace kelvo {

// The deformation window and `kelvo render --results` turn one view value
// into one picture: the same step or mode, scale, dots and colour range
// give the same pixels.
class ResultViewTest : public QObject {
    Q_OBJECT

    const std::string results_ = KELVO_SOURCE_DIR "/tests/data/results/";
    // Both sides use one size: the command gets it as "640x480", and the window side passes it to
    // ZoomAll and RenderView, so the images can only match if their dimensions do.
    static constexpr int Width = 640, Height = 480;

    // Options are appended after the model, output and size arguments. A nonzero status returns a
    // null image after logging what the command wrote to its error stream, so the later null check
    // fails with the reason in the log.
    QImage RenderedByCommand(const std::vector<std::string>& options)
    {
        // The PNG is read into the QImage inside the return expression, before this directory and
        // its file are removed at the end of the call.
        QTemporaryDir dir;
        const std::string out = dir.filePath("view.png").toStdString();
        std::vector<std::string> args{results_ + "building.s2k", "-o", out, "--size",
                                      std::to_string(Width) + "x" + std::to_string(Height)};
        args.insert(args.end(), options.begin(), options.end());
        std::ostringstream said, complained;
        const int status = RunRender(args, said, complained);
        if (status != 0) qWarning("%s", complained.str().c_str());
        // Both images are converted to one pixel format before they are compared.
        return status == 0
                   ? QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32)
                   : QImage();
    }

private slots:
    void WindowAndCommandDrawTheSameView_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("dots");  // "" for none
        QTest::newRow("a step") << "building-static"
                                << "3"
                                << ""
                                << "2e6"
                                << "";
        QTest::newRow("a step with dots") << "building-static"
                                          << "2"
                                          << ""
                                          << "40"
                                          << "axial";
        QTest::newRow("curvature dots") << "building-static"
                                        << "1"
                                        << ""
                                        << "250"
                                        << "kz";
        QTest::newRow("a mode") << "building-modal"
                                << ""
                                << "2"
                                << "500"
                                << "";
    }

    // A row with a mode takes the mode-shape path and ignores its step; otherwise the step path is
    // taken, with dots choosing the section load over the node load.
    void WindowAndCommandDrawTheSameView()
    {
        QFETCH(QString, folder);
        QFETCH(QString, step);
        QFETCH(QString, mode);
        QFETCH(QString, scale);
        QFETCH(QString, dots);

        Workspace ws;
        OpenModel(ws, results_ + "building.s2k");
        DeformationDialog dialog(ws);
        dialog.SetFolder(QString::fromStdString(results_) + folder);
        dialog.SetFieldText("Edit1", scale);
        std::vector<std::string> options{"--results", results_ + folder.toStdString(), "--scale",
                                         scale.toStdString()};
        if (!mode.isEmpty()) {
            dialog.SetFieldText("Edit5", mode);
            dialog.LoadModeShape();
            options.insert(options.end(), {"--mode", mode.toStdString()});
        } else {
            dialog.SetFieldText("Edit2", step);
            options.insert(options.end(), {"--step", step.toStdString()});
            if (dots.isEmpty()) {
                dialog.LoadNodeDeformation();
            } else {
                // The order of these names is taken as the order of ComboBox1's entries, so "kz"
                // selects index 1.
                const QStringList names{"axial", "kz", "ky"};
                dialog.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(names.indexOf(dots));
                dialog.LoadSectionDeformation();
                options.insert(options.end(), {"--dots", dots.toStdString()});
            }
        }
        // As the command does: the model fitted to the picture, then drawn.
        ZoomAll(ws, Width, Height);
        const QImage window = RenderView(ws, Width, Height).convertToFormat(QImage::Format_RGB32);

        const QImage command = RenderedByCommand(options);
        QVERIFY(!command.isNull());
        QCOMPARE(command.size(), window.size());
        QVERIFY(command == window);
        // The results are in the picture: without them it differs.
        QVERIFY(RenderedByCommand({}) != window);
    }
};

}  // namespace kelvo

QTEST_MAIN(kelvo::ResultViewTest)
#include "ResultViewTest.moc"
