"""What the screens are made with: shapes, pictures, figures, templates, texts and sounds."""
