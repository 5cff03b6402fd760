#include "frmAbout.h"

#include "pictures.h"
#include "twips.h"
#include "window_parts.h"

namespace brimwold {

frmAbout::frmAbout(QWidget* owner) : QDialog(owner), Picture1(new QLabel(this)), cmdOK(new QPushButton(tr("OK"), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(tr("Mr Quenby sir!"));
    setFixedSize(twips_to_pixels(5175, this), twips_to_pixels(3615, this));
    place(Picture1, 0, 0, 5175, 3615);
    Picture1->setPixmap(about_picture());
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setScaledContents(true); // the box grows with the desktop font
    Picture1->setToolTip(tr("Buffoon!"));
    place(cmdOK, 3720, 3120, 1260, 345);
    cmdOK->setToolTip(tr("BAM!"));
    cmdOK->setDefault(true); // Enter; Esc rejects, which closes it the same way
    cmdOK->raise();
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    describe_for_screen_readers(Picture1, tr("About Brimwold"), tr("The program's picture"));
    describe_for_screen_readers(cmdOK, tr("OK"), tr("Closes this box"));
}

} // namespace brimwold
